// The device identifier, the web view's addresses and back-key rule, and the permission scene.
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "online/AppJJangManager.h"
#include "online/DesktopBrowser.h"
#include "online/DeviceId.h"
#include "online/OnlineTestScene.h"
#include "online/WebView.h"
#include "ui/lobby/LobbyServices.h"

namespace gs::test {
namespace {

using DeviceServicesTest = OnlineScene;

TEST(DeviceId, SixUpperCaseHexFieldsWithTheEightHourOffset) {
    // 10 and 13 become A and D. The third value has 28800 s, eight hours, taken off: 29055 - 28800
    // = 255, which is FF. Five dashes separate six fields.
    const std::string id = online::MakeDeviceIdCandidate(10, 13, 28800 + 255, 1);
    EXPECT_TRUE(id.starts_with("A-D-")) << id;
    EXPECT_NE(id.find("-FF-"), std::string::npos) << id;
    EXPECT_EQ(std::count(id.begin(), id.end(), '-'), 5);
    EXPECT_EQ(id.find_first_of("abcdef"), std::string::npos) << id;
}

TEST_F(DeviceServicesTest, TheIdentifierIsWrittenOnceAndKept) {
    Build("game");
    const std::string first = PlayerPrefs::GetString("uuid");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(online::AppJJangManager::instance->uuid, first);
    // A second world over the same store must reuse the saved identifier instead of making a new
    // one.
    Build("game");
    EXPECT_EQ(online::AppJJangManager::GetUniqueID(), first);
    EXPECT_EQ(PlayerPrefs::GetString("uuid"), first);
    EXPECT_TRUE(online::AppJJangManager::init);
}

TEST(DesktopBrowser, OnlyHttpAndHttpsAddressesAreOpened) {
    for (const char* good : {"http://example.org", "https://example.org/a?b=c", "HTTPS://x.y"})
        EXPECT_TRUE(online::IsWebAddress(good)) << good;
    // Refused are other schemes, addresses without a host, and text with spaces or line breaks.
    // "-help" matters because a command could take it for an option.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", "https://",
                            "http:///path", "-help", "https://x y", "https://x\n", ""})
        EXPECT_FALSE(online::IsWebAddress(bad)) << bad;
}

TEST_F(DeviceServicesTest, AShownPageTakesTheBackKeyAndReleasesItHalfASecondLater) {
    // "true" is the Unix command that does nothing and succeeds, so no browser opens. The fixture
    // does not reset settings, hence the line at the end.
    Settings::Set("webview.browser_command", "true");
    Build("game");
    online::WebView& view = *online::WebView::instance;
    EXPECT_FALSE(view.StartWebView("file:///etc/passwd"));
    EXPECT_FALSE(view.isShow);

    ASSERT_TRUE(view.StartWebView("https://example.org"));
    EXPECT_TRUE(LobbyServices::WebViewShowing());
    UIRoot::Find(*world_)->Events().Back();
    // At 30 frames a second the page still shows after 12 frames; four more make 16, about 0.53 s,
    // past the half second.
    Frames(12);  // 0.4 s
    EXPECT_TRUE(LobbyServices::WebViewShowing());
    Frames(4);
    EXPECT_FALSE(LobbyServices::WebViewShowing());
    Settings::Set("webview.browser_command", "xdg-open");
}

TEST_F(DeviceServicesTest, ThePermissionSceneGoesOnToTheStartScreen) {
    Build("permission");
    EXPECT_FALSE(world_->Find("UI Root/Camera/PermissionScene(Clone)/Privacy"));
    // Build has already run six frames, so the start screen must exist by the ninth. The search
    // includes inactive objects because the button may be hidden.
    Frames(3);
    EXPECT_NE(world_->Find(kScreen + std::string("StartBtn"), FindMode::IncludeInactive), nullptr);
}

}  // namespace
}  // namespace gs::test
