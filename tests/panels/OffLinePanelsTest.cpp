/*
 * Puts the offline-reward component and its panels into a small scene and checks what they show
 * and do for a given web time. OfferReward writes the time last seen and hands over a reading,
 * after which the component decides which panel opens. The tests then read labels and press
 * buttons below kPanels. This fixture builds its own UI root, with the layout assigned before the
 * panels are placed.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CCommon.h"
#include "core/OffLineReward.h"
#include "core/OffLineTestWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiCommands.h"
#include "engine/util/Application.h"
#include "engine/util/ContentPaths.h"
#include "ui/panels/OffLineRewardPanels.h"
#include "ui/panels/PanelViews.h"

namespace gs::test {
namespace {

const std::string kPanels = "UI Root/Camera/OffLineReward(Clone)";

// The game's layout, read from the game's content (the fixture folder has no layouts).
PrefabRef PanelsLayout() {
    // The view types are registered before the load so that the layout's components can be created
    // from it.
    RegisterPanelViews();
    // The content root is shared by the whole program, so it is put back after the load. Otherwise
    // later tests would read the game's content instead of the fixtures.
    const std::string fixtures = ContentPaths::ContentRoot();
    ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
    PrefabRef layout = Resources::Load("ui/OffLineReward");
    ContentPaths::SetContentRoot(fixtures);
    return layout;
}

class OffLinePanelsTest : public GiftTest {
  protected:
    void SetUp() override {
        GiftTest::SetUp();
        GameObject& uiRoot = GetWorld().CreateObject("UI Root");
        uiRoot.AddComponent<UIRoot>();
        GetWorld().CreateObject("Camera", &uiRoot);
        GameObject& object = GetWorld().CreateObject("OffLineReward");
        reward_ = &object.AddComponent<OffLineReward>();
        // The layout must be set before Place, which builds the panels from it.
        reward_->panelsLayout = PanelsLayout();
        OffLineRewardPanels::Place(*reward_);
        StartComponents();
    }

    void OfferReward(int64_t secondsAway) {
        // The last visit is written as the device time less secondsAway, and the web reading below
        // gives the present device time. Both clocks agree, so the absence comes out as the
        // seconds asked for.
        PlayerPrefs::SetString("LastTimeStamp", std::to_string(DeviceUnixSeconds() - secondsAway));
        WebTimeReading reading;
        reading.outcome = WebTimeReading::Outcome::Read;
        reading.time = std::chrono::floor<std::chrono::seconds>(DeviceUtc());
        reward_->OnWebTime(reading);
    }
    std::string Text(const std::string& path) {
        return LabelTextAtPath(GetWorld(), kPanels + "/" + path).text;
    }
    bool Shown(const std::string& path) {
        GameObject* object = GetWorld().Find(kPanels + "/" + path, FindMode::IncludeInactive);
        return object != nullptr && object->ActiveInHierarchy();
    }
    UiCommandResult Press(const std::string& path) {
        return PressAtPath(GetWorld(), kPanels + "/" + path);
    }

    OffLineReward* reward_ = nullptr;
};

TEST_F(OffLinePanelsTest, PanelsStartHiddenUnderTheUiCamera) {
    EXPECT_NE(dynamic_cast<OffLineRewardPanels*>(reward_->View()), nullptr);
    EXPECT_FALSE(Shown("RewardPanel"));
    EXPECT_FALSE(Shown("TimeWrongPanel"));
}

TEST_F(OffLinePanelsTest, RewardPanelShowsTheRewardAndItsButtonPays) {
    // 72000 seconds are 20 hours, shown as 20:00:00. The note about the maximum is up and the
    // reward is 252 gems.
    OfferReward(72000);
    EXPECT_TRUE(Shown("RewardPanel"));
    EXPECT_TRUE(Shown("RewardPanel/Window/MaxNote"));
    EXPECT_EQ(Text("RewardPanel/Window/GemCount"), "252");
    EXPECT_EQ(Text("RewardPanel/Window/OfflineTime"), "20:00:00");

    ASSERT_TRUE(Press("RewardPanel/Window/NormalBtn").ok);
    // The gems are paid during the press, before the closing animation has run.
    EXPECT_EQ(CCommon::curGem, 252);
    GetWorld().StepFixed(15);  // the closing animation, 0.4 s
    EXPECT_FALSE(Shown("RewardPanel"));
}

TEST_F(OffLinePanelsTest, FiveFoldButtonPaysFiveTimes) {
    // Ten minutes away pay 20 gems through this button, so the plain reward is 4.
    OfferReward(600);
    ASSERT_TRUE(Press("RewardPanel/Window/FiveBtn").ok);
    EXPECT_EQ(CCommon::curGem, 20);
}

TEST_F(OffLinePanelsTest, WrongTimePanelOnlyQuits) {
    WebTimeReading unreadable;
    // No time is filled in, since the outcome alone has to lead to the wrong-time panel.
    unreadable.outcome = WebTimeReading::Outcome::Unparsable;
    reward_->OnWebTime(unreadable);
    EXPECT_TRUE(Shown("TimeWrongPanel"));
    // The quit request is global. It is cleared first so that an earlier one cannot satisfy the
    // check, and again at the end so that later tests do not inherit it.
    Application::ResetQuit();
    ASSERT_TRUE(Press("TimeWrongPanel/Window/QuitBtn").ok);
    EXPECT_TRUE(Application::QuitRequested());
    Application::ResetQuit();
}

TEST_F(OffLinePanelsTest, PanelsGoWithTheOfflineReward) {
    // The pointer reward_ must not be used after this, as the component is destroyed with its
    // owner.
    GetWorld().Destroy(reward_->Owner());
    StartComponents();
    StartComponents();  // destroyed at the end of the frame after its owner's
    // Inactive objects are searched as well, so null proves that the panels were removed and not
    // just hidden.
    EXPECT_EQ(GetWorld().Find(kPanels, FindMode::IncludeInactive), nullptr);
}

}  // namespace
}  // namespace gs::test
