// The start screen's account states: kept sign-in, our sign-in dialog, the play-time check's
// codes and sign-out.
#include "online/OnlineTestScene.h"

namespace gs::test {
namespace {

using StartScreenTest = OnlineScene;

// Wire is called before Build because the sign-in state is looked at while the scene loads. With
// it in place the screen comes up signed in and the dialog stays hidden. The identifier here is
// the open id, "open-ada", while the dialog route in the next test gives the same player
// "obj-ada".
TEST_F(StartScreenTest, KeptSignInSkipsTheDialogAndIdentifiesByOpenId) {
    Wire("ada");
    Build("load");
    EXPECT_FALSE(Active("Account/SignInBtn"));
    EXPECT_FALSE(Active("SignInPop"));
    EXPECT_TRUE(Active("Account/SignOutBtn"));
    EXPECT_TRUE(Active("Account/Avatar"));
    EXPECT_EQ(Text("Account/UserName"), "Player: Nick ada");
    EXPECT_EQ(Manager().userIdentifier, "open-ada");
    EXPECT_TRUE(Active("StartBtn"));
    EXPECT_TRUE(Logged("已登录"));
    EXPECT_TRUE(Logged("已登录,防沉迷"));
}

TEST_F(StartScreenTest, SignInThroughTheDialogIdentifiesByObjectId) {
    Build("load");
    EXPECT_TRUE(Active("SignInPop"));
    EXPECT_TRUE(Active("Account/SignInBtn"));
    EXPECT_FALSE(Active("StartBtn"));
    EXPECT_EQ(Text("CloudPanel/CloudSummary"), "No cloud save");

    // The refused attempt comes first, in the same scene, so the good one after it also shows that
    // a 401 leaves the screen ready for another try.
    Manager().SignIn("ada", "wrong");
    Frames(2);
    EXPECT_TRUE(Logged("encounter exception:401 message:refused"));
    EXPECT_TRUE(Active("Account/SignInBtn"));
    EXPECT_FALSE(Active("StartBtn"));

    Manager().SignIn("ada", "secret");
    Frames(2);
    EXPECT_EQ(Manager().CurrentUserName(), "ada");
    EXPECT_EQ(Manager().userIdentifier, "obj-ada");
    EXPECT_FALSE(Active("Account/SignInBtn"));
    EXPECT_TRUE(Active("StartBtn"));
    EXPECT_TRUE(Logged("login sucess:ada"));
}

TEST_F(StartScreenTest, CancellingTheDialogLogsTheStoreCodeAndKeepsTheSignInButton) {
    Build("load");
    // No frame is stepped after this call, so the log lines and the hidden dialog must be in place
    // by the time it returns.
    Manager().CancelSignIn();
    EXPECT_TRUE(Logged("encounter exception:80002 message:sign-in cancelled"));
    EXPECT_TRUE(Logged("登录取消"));
    EXPECT_TRUE(Active("Account/SignInBtn"));
    EXPECT_FALSE(Active("SignInPop"));
}

TEST_F(StartScreenTest, CreateAccountSignsTheNewPlayerIn) {
    Build("load");
    Manager().CreateAccount("bo", "pw");
    Frames(2);
    EXPECT_EQ(Manager().CurrentUserName(), "bo");
    EXPECT_TRUE(Active("StartBtn"));
}

TEST_F(StartScreenTest, PlayTimeCodesGateTheStartButton) {
    struct Case {
        int code;
        bool start, realNamePop;
    };
    // Codes 500 and 1095 let the player start. 9002 keeps the button hidden and raises the
    // real-name panel, and the other three hide the button with no such panel.
    const Case cases[] = {{500, true, false},   {1095, true, false}, {1030, false, false},
                          {1000, false, false}, {9002, false, true}, {1001, false, false}};
    for (const Case& c : cases) {
        // The code is set before Build because the check's answer is read straight after loading.
        // The scene is built afresh for each case.
        service_->playCode = c.code;
        Wire("ada");
        Build("load");
        EXPECT_EQ(Active("StartBtn"), c.start) << c.code;
        EXPECT_EQ(Active("RealNamePop"), c.realNamePop) << c.code;
    }
}

TEST_F(StartScreenTest, LaterOutsideHoursAnswerHidesTheStartButtonAgain) {
    Wire("ada");
    Build("load");
    // Asserted, since the last check would prove nothing if the button had never been shown.
    ASSERT_TRUE(Active("StartBtn"));
    service_->playCode = 1030;
    // Seconds become frames at 30 a second. A setting of 60 would give 1800, and the three frames
    // added below leave room for the cast's rounding down and for the answer.
    const auto frames =
        static_cast<int>(Settings::Float("online.play_check_interval_seconds") * 30);
    Frames(frames + 3);
    EXPECT_FALSE(Active("StartBtn"));
}

TEST_F(StartScreenTest, AnUnreachablePlayTimeCheckShowsTheNoNetPanel) {
    service_->playCheckFails = true;
    Wire("ada");
    Build("load");
    EXPECT_TRUE(Active("NoNetPanel"));
    EXPECT_FALSE(Active("StartBtn"));
}

TEST_F(StartScreenTest, SignOutKeepsAvatarAndProfile) {
    Wire("ada");
    Build("load");
    Manager().logout();
    Frames(1);
    EXPECT_TRUE(Active("Account/SignInBtn"));
    EXPECT_FALSE(Active("Account/SignOutBtn"));
    EXPECT_TRUE(Active("Account/Avatar"));
    // The profile is optional, so it has to be asserted before it is dereferenced below.
    ASSERT_TRUE(Manager().profile.has_value());
    EXPECT_EQ(Manager().profile->nickname, "Nick ada");
}

TEST_F(StartScreenTest, ImplausibleAdvertPointsBlockTheScreenBehindTheQuitPanel) {
    // One above the limit is the smallest value that counts as implausible. It is stored before
    // Build, and although a sign-in is wired, no current user may result.
    PlayerPrefs::SetInt("dollar",
                        static_cast<int>(Settings::Int("online.max_plausible_dollar")) + 1);
    Wire("ada");
    Build("load");
    EXPECT_TRUE(Active("DataWrongQuit"));
    EXPECT_FALSE(Active("StartBtn"));
    EXPECT_FALSE(Manager().currentUser.has_value());
}

TEST_F(StartScreenTest, ScenesRunPermissionThenStartScreenThenGameKeepingTheManager) {
    Build("permission");
    Frames(3);
    ASSERT_NE(world_->Find(kScreen + std::string("StartBtn"), FindMode::IncludeInactive), nullptr);
    // The address is taken before the scene changes and compared afterwards, so a manager created
    // anew by the game scene would fail the test.
    online::taptap_manager* manager = &Manager();
    Manager().start_game();
    Frames(3);
    EXPECT_NE(world_->Find("ModeControl"), nullptr);
    // Inactive objects are searched too, so null means that the start screen is gone and not
    // merely hidden.
    EXPECT_EQ(world_->Find(kScreen + std::string("StartBtn"), FindMode::IncludeInactive), nullptr);
    EXPECT_EQ(&Manager(), manager);
}

}  // namespace
}  // namespace gs::test
