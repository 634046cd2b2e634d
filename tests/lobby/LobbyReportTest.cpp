// The report to the king: the pop with the medals a reborn would give, the reborn on OK and the
// scripted scene that ends in the king's reward pop.
#include <string>

#include "LobbyTestScene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace gs::test {
namespace {

const std::string kPop = "MinimapUI(Clone)/ReportPop/Wnd/";
const std::string kSceneRoot = "ReportScene(Clone)";
const std::string kScene = kSceneRoot + "/";

class LobbyReport : public LobbyScene {
  protected:
    // Two cleared difficulties of tower 1 and a soldier type at level 5000: 2 + 2 medals.
    void EarnFourMedals() {
        CCommon::unlockLevel[0] = 3;
        CCommon::unit[0].level = 5000;
        ASSERT_EQ(CCommon::Reborn_GetMedal().total, 4);
    }
    void OpenReport() {
        ASSERT_TRUE(Press("MinimapUI(Clone)/Board/Palace").ok);
        Step();
    }
    Color TotalColor() { return Object(kPop + "Total/Qnty").RequireComponent<UILabel>().color; }
};

TEST_F(LobbyReport, AReportThatEarnsNothingShowsARedZeroAndCannotBeConfirmed) {
    OpenMap();
    OpenReport();
    EXPECT_EQ(Text(kPop + "Total/Qnty"), "X 0");
    EXPECT_EQ(TotalColor().r, 1);
    EXPECT_EQ(TotalColor().g, 0);
    EXPECT_FALSE(Press(kPop + "OkBtn").ok);
    EXPECT_FALSE(Shown(kSceneRoot));

    ASSERT_TRUE(Press(kPop + "CancelBtn").ok);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown("MinimapUI(Clone)/ReportPop"));
}

TEST_F(LobbyReport, ConfirmingRebornsAndTheSceneEndsInTheRewardPopAtTwelveSeconds) {
    OpenMap();
    EarnFourMedals();
    OpenReport();
    EXPECT_EQ(Text(kPop + "Total/Qnty"), "X 4");
    EXPECT_EQ(Text(kPop + "Categories/Clear/Qnty"), "X2");
    EXPECT_EQ(Text(kPop + "Categories/SoldierLv/Qnty"), "X2");
    EXPECT_EQ(Text(kPop + "TitleBg/Title"), CDataBase::GetText("reportkingpoptitle"));
    EXPECT_EQ(TotalColor().r, 0);

    ASSERT_TRUE(Press(kPop + "OkBtn").ok);
    EXPECT_TRUE(Logged("On Ok ReportPop"));
    EXPECT_EQ(CCommon::unlockLevel[0], 1);  // the reborn ran at once
    ASSERT_TRUE(Shown(kSceneRoot));
    StepSeconds(11.9);
    EXPECT_FALSE(Shown(kScene + "Pop"));
    EXPECT_FALSE(Press(kScene + "Pop/OkBtn").ok);
    EXPECT_TRUE(Shown(kScene + "Palace"));
    StepSeconds(0.2);
    EXPECT_FALSE(Shown(kScene + "Palace"));
    int medals = 0;
    for (int row = 0; row < 8; ++row) {
        const std::string qnty = Text(kScene + "Pop/Heroes/Hero" + std::to_string(row) + "/Qnty");
        medals += std::stoi(qnty.substr(2));
    }
    for (int row = 0; row < 15; ++row) {
        const std::string qnty =
            Text(kScene + "Pop/Soldiers/Soldier" + std::to_string(row) + "/Qnty");
        medals += std::stoi(qnty.substr(2));
    }
    EXPECT_EQ(medals, 4);  // every medal of the reborn shows on its row

    ASSERT_TRUE(Press(kScene + "Pop/OkBtn").ok);
    Step();
    EXPECT_FALSE(Shown(kSceneRoot));
    EXPECT_TRUE(Press("MinimapUI(Clone)/Board/Palace").ok);  // the map takes presses again
}

TEST_F(LobbyReport, SpeechesTypeAtTwentyCharactersASecondInKoreanElseForty) {
    const std::pair<enumLanguage, size_t> cases[] = {
        {enumLanguage::korean, 10}, {enumLanguage::english, 20}, {enumLanguage::german, 20}};
    for (const auto& [language, typed] : cases) {
        PlayerPrefs::SetInt("language", static_cast<int>(language));
        OpenMap();
        EarnFourMedals();
        OpenReport();
        ASSERT_TRUE(Press(kPop + "OkBtn").ok);
        StepSeconds(2.9);
        EXPECT_FALSE(Shown(kScene + "Palace/SayBg"));
        StepSeconds(0.6);  // the hero's speech has typed for half a second
        const std::string shown = Text(kScene + "Palace/SayBg/SayTxt");
        size_t characters = 0;
        for (char byte : shown) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        EXPECT_NEAR(static_cast<double>(characters), static_cast<double>(typed), 1.0)
            << static_cast<int>(language);
        EXPECT_EQ(CDataBase::GetText("reporttoking").rfind(shown, 0), 0u);
        StepSeconds(3.5);  // the king speaks from 6.5 s
        EXPECT_EQ(Object(kScene + "Palace/SayBg").RequireComponent<UISprite>().sprite, "kingSay");
    }
}

}  // namespace
}  // namespace gs::test
