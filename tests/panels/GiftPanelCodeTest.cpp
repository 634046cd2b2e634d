#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CCommon.h"
#include "core/CloudGiftService.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "panels/GiftPanelTest.h"
#include "ui/panels/GiftBoxPanel.h"

namespace gs::test {
namespace {

std::string Code(const std::string& path) {
    return PanelPath("GiftBox", "CodePanel/Window/" + path);
}
std::string Reward(const std::string& path) {
    return PanelPath("GiftBox", "RewardPop/Window/" + path);
}

// A cloud that is reachable and answers a code when the test says so.
class AnsweringCloud : public CloudGiftService {
  public:
    AnsweringCloud() { Install(*this); }
    ~AnsweringCloud() override { Uninstall(*this); }
    bool Available() const override { return true; }
    void RedeemCode(const std::string& code, GemGrant grant) override {
        codes.push_back(code);
        pending = std::move(grant);
    }
    void ReadMail(MailRead /*done*/) override {}

    std::vector<std::string> codes;
    GemGrant pending;
};

class GiftPanelCodeTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        GiftBoxPanel::OpenCodes(GetWorld());
        Frames(kCloseFrames);
    }
    // Taps the field, types the code over what it held as the keyboard would, and presses the
    // redeem button; the presses are apart by more than the gift box's press interval.
    void Submit(const std::string& code) {
        Frames(kCloseFrames);
        Type(code);
        ASSERT_TRUE(Press(Code("RedeemBtn")).ok);
    }
    void Type(const std::string& code) {
        ASSERT_TRUE(Press(Code("Input")).ok);
        UIEventSystem& events = UIRoot::Find(GetWorld())->Events();
        for (size_t i = 0; i < 64; ++i) events.Key(UiKey::Backspace);
        events.Text(code);
    }
};

TEST_F(GiftPanelCodeTest, EachPressAnswersInThePanel) {
    struct Case {
        std::string code;
        std::string_view status;
        int gems;  // gems held afterwards
    };
    const std::string newcomer = Box().newcomer_cdk;
    const std::vector<Case> cases = {
        {"", GiftBoxPanel::kEmptyCodeText, 0},
        {"nope", GiftBoxPanel::kWrongCodeText, 0},
        {"abcdefghijklmnopqrst", GiftBoxPanel::kWrongCodeText, 0},   // 20: never asked about
        {"abcdefghijklmnopqrstu", GiftBoxPanel::kCloudDownText, 0},  // 21: for the cloud
        {"tempoqz3", GiftBoxPanel::kSpeedCodeText, 0},
        {newcomer, "", 150},
        {newcomer, GiftBoxPanel::kWrongCodeText, 150},  // taken already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Submit(c.code);
        EXPECT_EQ(Text(Code("Status")), c.status.empty() ? "" : CDataBase::GetText(c.status));
        EXPECT_EQ(CCommon::curGem, c.gems);
    }
    EXPECT_EQ(CCommon::boostSpeedTimeMulti, 3);
}

TEST_F(GiftPanelCodeTest, PaidCodeShowsTheRewardPopupUntilItsButton) {
    Submit(Box().newcomer_cdk);
    EXPECT_TRUE(Shown(Reward("")));
    EXPECT_EQ(Text(Reward("GemCount")), "×150");
    // The field is cleared for the next code.
    EXPECT_EQ(GetWorld().Find(Code("Input"))->RequireComponent<UIInput>().Value(), "");

    ASSERT_TRUE(Press(Reward("OkBtn")).ok);
    Frames(kCloseFrames);
    EXPECT_FALSE(Shown(Reward("")));
    EXPECT_FALSE(Box().reward_panel);
    EXPECT_TRUE(Shown(Code("")));  // the code panel stays for more codes
}

TEST_F(GiftPanelCodeTest, PressesCloserThanTheIntervalCountOnce) {
    Submit(Box().newcomer_cdk);
    Type("nope");
    ASSERT_TRUE(Press(Code("RedeemBtn")).ok);  // at once: dropped, the answer stays
    EXPECT_EQ(Text(Code("Status")), "");
    EXPECT_EQ(CCommon::curGem, 150);
}

TEST_F(GiftPanelCodeTest, CloudCodeWaitsForTheCloudAndPaysThroughThePopup) {
    AnsweringCloud cloud;
    const std::string code = "CLOUD-GIFT-0123456789-XY";
    Submit(code);
    EXPECT_EQ(Text(Code("Status")), CDataBase::GetText(GiftBoxPanel::kCloudCheckText));
    ASSERT_EQ(cloud.codes, std::vector<std::string>{code});
    EXPECT_FALSE(Shown(Reward("")));

    cloud.pending(300);
    Refreshed();
    EXPECT_TRUE(Shown(Reward("")));
    EXPECT_EQ(Text(Reward("GemCount")), "×300");
    EXPECT_EQ(CCommon::curGem, 300);
}

TEST_F(GiftPanelCodeTest, EnterSubmitsTheCode) {
    Frames(kCloseFrames);
    Type(Box().newcomer_cdk);
    UIRoot::Find(GetWorld())->Events().Key(UiKey::Enter);
    EXPECT_EQ(CCommon::curGem, 150);
}

}  // namespace
}  // namespace gs::test
