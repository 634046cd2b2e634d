#pragma once
// The lobby screens (their layouts in ui/Lobby) under a UI root and screen switcher like the
// game's, with the real title, map and infinity modes, the shipped content and tables, and an
// empty preference store in a temporary folder. The battle mode is a stand-in that only shows its
// screen, as the lobby needs nothing else from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CCommon.h"
#include "core/CLobbyModes.h"
#include "core/CModeControl.h"
#include "core/CUiManager.h"
#include "core/OffLineReward.h"
#include "data/CDataBase.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiCommands.h"
#include "engine/util/Application.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Settings.h"
#include "registry/GameScene.h"
#include "ui/battle/BattleScreens.h"
#include "ui/lobby/CGameCenter.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/LobbyServices.h"

namespace gs::test {

// A pop of another room (the shop, the boss-tower list): records the messages a screen sends it.
class ServicePopProbe : public Component {
  public:
    std::vector<std::string> heard;
    bool OnMessage(MessageId id, const MessageArg& arg) override {
        heard.emplace_back(id.Text());
        return Component::OnMessage(id, arg);
    }
};

// Counts how often the battle was entered and shows the battle's screen, as the battle does.
class BattleModeStandIn : public CModeObject {
  public:
    int inits = 0;
    void Init() override {
        ++inits;
        CUiManager::instance->SetUI(UM_GAME);
    }
};

class LobbyScene : public ::testing::Test {
  protected:
    static constexpr const char* kCamera = "UI Root/Camera/";

    static void SetUpTestSuite() {
        static const bool loaded = [] {
            Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
            ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
            RegisterCoreComponents();
            RegisterLobbyScreens();
            RegisterBattleScreens();  // the shop and boss-tower pops the map borrows
            return true;
        }();
        (void)loaded;
    }

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gs_lobby_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        PlayerPrefs::Open(PrefsFile().string());
        PlayerPrefs::SetInt("language", static_cast<int>(enumLanguage::english));
        CCommon::ResetState();
        Random::Looks().Seed(7);
        Log::Clear();
    }

    void TearDown() override {
        world_.reset();
        CCommon::ResetState();
        CGameCenter::connected = false;
        LobbyServices::webViewShowing = nullptr;
        OffLineReward::free_gem_limit = 0;
        LobbyServices::bannerMode = nullptr;
        Audio::Device().SetMasterVolume(1);
        Application::ResetQuit();
        PlayerPrefs::Open((dir_ / "unused.xml").string());
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Saves a new game (first run or not; with both record copies spoiled when asked), then
    // starts the scene: the mode controller's start-up loads that save and shows the title mode.
    void Boot(bool firstRun, bool spoilRecord = false) {
        CDataBase::Init();
        CCommon::SetDefault();
        CCommon::isFirstRun = firstRun;
        CCommon::Save();
        if (spoilRecord) {
            PlayerPrefs::SetString("save04", "1k2k");
            PlayerPrefs::SetString("save02", "not a cipher text");
            PlayerPrefs::Save();
        }
        CCommon::ResetState();
        world_ = std::make_unique<World>();
        BuildUiRoot();
        GameObject& control = world_->CreateObject("ModeControl");
        CModeObject& title = AddMode<CTitleMode>(control, "TitleMode");
        CModeObject& map = AddMode<CMinimapMode>(control, "MinimapMode");
        battle_ = &AddMode<BattleModeStandIn>(control, "GameMode");
        CModeObject& infinity = AddMode<CInfinityTowerMode>(control, "InfinityTowerMode");
        CModeControl& modes = control.AddComponent<CModeControl>();
        modes.modeObject = {{"TitleMode", &title.Owner(), true},
                            {"MinimapMode", &map.Owner(), false},
                            {"GameMode", &battle_->Owner(), false},
                            {"InfinityTowerMode", &infinity.Owner(), false}};
        world_->Step(0);
    }

    // Starts a player who has seen the title and goes to the tower map.
    void OpenMap() {
        Boot(false);
        CModeControl::instance->Set("MinimapMode");
        Step();
    }

    World& GetWorld() { return *world_; }
    void Step(int frames = 1) { world_->StepFixed(frames); }
    void StepSeconds(double seconds) {
        Step(static_cast<int>(seconds / FrameTime::kFixedStep + 0.5));
    }
    std::string Mode() const { return CModeControl::instance->GetCurrentMode(); }

    // Presses, reads and finds below "UI Root/Camera/".
    UiCommandResult Press(const std::string& path) { return PressAtPath(*world_, kCamera + path); }
    std::string Text(const std::string& path) const {
        UiCommandResult read = LabelTextAtPath(*world_, kCamera + path);
        EXPECT_TRUE(read.ok) << read.text;
        return read.text;
    }
    bool Shown(const std::string& path) const { return world_->Find(kCamera + path) != nullptr; }
    GameObject& Object(const std::string& path) const {
        GameObject* object = world_->Find(kCamera + path, FindMode::IncludeInactive);
        if (object == nullptr) throw std::runtime_error("no object " + path);
        return *object;
    }
    void BackKey() { UIRoot::Find(*world_)->Events().Key(UiKey::Back); }
    bool Logged(const std::string& line) const {
        for (const std::string& written : Log::All()) {
            if (written == line) return true;
        }
        return false;
    }
    std::filesystem::path PrefsFile() const { return dir_ / "prefs.xml"; }

    BattleModeStandIn* battle_ = nullptr;

  private:
    // "UI Root" with its "Camera" and the screen switcher, showing the lobby's layouts; the
    // battle's screen is empty.
    void BuildUiRoot() {
        GameObject& root = world_->CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        world_->CreateObject("Camera", &root);
        CUiManager& screens = root.AddComponent<CUiManager>();
        screens.introUI = Resources::Load("ui/Lobby/IntroUI");
        screens.titleUI = Resources::Load("ui/Lobby/TitleUI");
        screens.minimapUI = Resources::Load("ui/Lobby/MinimapUI");
        screens.LoadingUI = Resources::Load("ui/Lobby/LoadingUI");
        screens.gameUI = Prefab::Parse(R"({"name": "GameUI"})", "ui/Test/GameUI");
        screens.LobbyUI = Resources::Load("ui/Lobby/LobbyUI");
    }

    template <class Mode>
    Mode& AddMode(GameObject& control, const char* name) {
        return world_->CreateObject(name, &control).AddComponent<Mode>();
    }

    std::unique_ptr<World> world_;
    std::filesystem::path dir_;
};

}  // namespace gs::test
