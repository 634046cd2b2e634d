#pragma once
// Shared set-up of the panel tests: the gift box's scene (a UI root with its camera and the gift
// box) with the game's own panel layouts, and pressing, reading and the back key by scene path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CdkeyReward.h"
#include "core/EconomyComponents.h"
#include "core/OffLineTestWorld.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiCommands.h"
#include "engine/util/ContentPaths.h"
#include "ui/panels/PanelViews.h"

namespace gs::test {

// A scene path below a placed layout; "" (or a path ending in "/") names the object above.
inline std::string PanelPath(const std::string& layoutRoot, std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return "UI Root/Camera/" + layoutRoot + "(Clone)" + (path.empty() ? "" : "/" + path);
}

class PanelTest : public GiftTest {
  protected:
    static constexpr int kFramesPerSecond = 30;
    static constexpr int kCloseFrames = 15;  // more than the 0.4 s a closing pop-up takes

    static void SetUpTestSuite() {
        GiftTest::SetUpTestSuite();
        RegisterEconomyComponents();
        RegisterPanelViews();
        // The layouts come from the game's content (the fixture folder has none); holding them
        // keeps them cached for the tests that place them.
        static const std::vector<PrefabRef> layouts = [] {
            const std::string fixtures = ContentPaths::ContentRoot();
            ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
            std::vector<PrefabRef> loaded = Resources::LoadAll("ui/Gift");
            for (const PrefabRef& layout : Resources::LoadAll("ui/Better"))
                loaded.push_back(layout);
            ContentPaths::SetContentRoot(fixtures);
            return loaded;
        }();
        (void)layouts;
    }

    void SetUp() override {
        GiftTest::SetUp();
        GameObject& uiRoot = GetWorld().CreateObject("UI Root");
        uiRoot.AddComponent<UIRoot>();
        GetWorld().CreateObject("Camera", &uiRoot);
        box_ = &AddCdkeyReward();
        StartComponents();
    }

    CdkeyReward& Box() { return *box_; }

    UiCommandResult Press(const std::string& path) { return PressAtPath(GetWorld(), path); }
    std::string Text(const std::string& path) { return LabelTextAtPath(GetWorld(), path).text; }
    bool Shown(const std::string& path) {
        GameObject* object = GetWorld().Find(path, FindMode::IncludeInactive);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The device back key; false when nothing took it.
    bool Back() { return UIRoot::Find(GetWorld())->Events().Back(); }
    void Frames(int frames) { GetWorld().StepFixed(frames); }
    // Past one 0.1 s refresh of the panels.
    void Refreshed() { Frames(4); }

  private:
    CdkeyReward* box_ = nullptr;
};

}  // namespace gs::test
