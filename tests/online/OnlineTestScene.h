#pragma once
// The online room over a fake cloud service: the shipped content and settings, an empty
// preference store in a temporary folder, and a world built like the game's scenes ("load" for
// the start screen, "game" for the game scene) whose connection is a FakeCloud.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CCommon.h"
#include "core/OffLineReward.h"
#include "data/CDataBase.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/util/Application.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"
#include "online/FakeCloud.h"
#include "online/OnlineWiring.h"
#include "online/taptap_manager.h"
#include "registry/GameComponents.h"
#include "registry/SceneFlow.h"

namespace gs::test {

class OnlineScene : public ::testing::Test {
  protected:
    static constexpr const char* kScreen = "UI Root/Camera/StartScreen(Clone)/";

    static void SetUpTestSuite() {
        static const bool loaded = [] {
            Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
            ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
            RegisterGameComponents();
            return true;
        }();
        (void)loaded;
    }

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gs_online_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        PlayerPrefs::Open((dir_ / "prefs.xml").string());
        PlayerPrefs::SetInt("language", static_cast<int>(enumLanguage::english));
        CCommon::ResetState();
        OffLineReward::ad_limit_int = 0;
        service_ = std::make_shared<FakeService>();
        service_->AddAccount("ada", "secret");
        Wire("");
        MainThreadQueue::Main().Drain();
        Log::Clear();
    }

    void TearDown() override {
        world_.reset();
        MainThreadQueue::Main().Drain();
        online::OnlineWiring::SetMaker(nullptr);
        CCommon::ResetState();
        Application::ResetQuit();
        PlayerPrefs::Open((dir_ / "unused.xml").string());
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Later worlds connect to the shared service, signed in as `keptUser` (none when empty).
    void Wire(const std::string& keptUser) {
        online::OnlineWiring::SetMaker([this, keptUser] {
            online::OnlineWiring wiring;
            wiring.connection = std::make_unique<FakeCloud>(service_, keptUser);
            wiring.backupLocalStore = [this] { backupsTaken_.push_back(PlayerPrefs::ExportXml()); };
            return wiring;
        });
    }

    World& Build(const std::string& scene) {
        world_.reset();
        MainThreadQueue::Main().Drain();
        world_ = std::make_unique<World>();
        BuildScene(*world_, scene);
        InstallSceneLoader(*world_);
        Frames(6);  // the start screen's chains of cloud answers settle
        return *world_;
    }

    // Fixed frames, each followed by the main thread's queue, as the window runs them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world_->StepFixed(1);
            MainThreadQueue::Main().Drain();
        }
    }

    online::taptap_manager& Manager() { return *online::taptap_manager::instance; }

    bool Active(const std::string& path) const {
        const GameObject* object = world_->Find(kScreen + path, FindMode::IncludeInactive);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr && object->ActiveInHierarchy();
    }

    std::string Text(const std::string& path) const {
        const GameObject* object = world_->Find(kScreen + path, FindMode::IncludeInactive);
        return object != nullptr ? object->RequireComponent<UILabel>().PlainText() : "<missing>";
    }

    static bool Logged(const std::string& line) {
        const std::vector<std::string> lines = Log::All();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::filesystem::path dir_;
    std::shared_ptr<FakeService> service_;
    std::vector<std::string> backupsTaken_;
    std::unique_ptr<World> world_;
};

}  // namespace gs::test
