// The shop pop of the tower map, pressed as a player would: it opens with its title and slots,
// sells the boosters (which the lobby never renews by itself), exchanges advert points and
// closes by its button or the back key.
#include <string>

#include "LobbyTestScene.h"
#include "core/CountingAdvertCredits.h"
#include "engine/ui/UIButton.h"

namespace gs::test {
namespace {

const std::string kPop = "MinimapUI(Clone)/ShopPop(Clone)/";

class LobbyShop : public LobbyScene {
  protected:
    void OpenShop() {
        OpenMap();
        ASSERT_TRUE(Press("MinimapUI(Clone)/BottomBar/ShopBtn").ok);
        StepSeconds(0.3);  // slid in
    }
    static std::string Slot(int num, const std::string& part) {
        return kPop + "Wnd/List/Content/Grid/ShopItem" + std::to_string(num) + "/" + part;
    }
    bool Enabled(int num) {
        return Object(Slot(num, "buyBtn")).RequireComponent<UIButton>().Interactable();
    }

    CountingAdvertCredits credits_;
};

TEST_F(LobbyShop, OpensFromTheMapWithItsTitleAndSlots) {
    OpenShop();
    EXPECT_TRUE(CCommon::isActiveShopPop);
    EXPECT_TRUE(Logged("On Shop Pop Btn"));
    EXPECT_EQ(Text(kPop + "Wnd/TitleBg/Title"), CDataBase::GetText("uiingamemenushop"));
    EXPECT_EQ(Text(Slot(0, "Name")), CDataBase::GetText("uishopitemname2"));
    EXPECT_EQ(Text(Slot(4, "buyBtn/price")), CDataBase::GetText("uishoppointprice", {5}));
    EXPECT_EQ(Text(Slot(8, "Name")), CDataBase::GetText("uishopitemname10"));
}

TEST_F(LobbyShop, TheSpeedBoosterIsFreeOnceUntilItRunsOut) {
    OpenShop();
    ASSERT_LE(CCommon::boostSpeedTime, 0);
    EXPECT_TRUE(Enabled(2));
    ASSERT_TRUE(Press(Slot(2, "buyBtn")).ok);
    EXPECT_FLOAT_EQ(CCommon::boostSpeedTime, 3600);
    EXPECT_FLOAT_EQ(CCommon::boostSpeedTimeMulti, 2);
    EXPECT_EQ(credits_.counted, 1);
    Step();
    EXPECT_FALSE(Enabled(2));
}

TEST_F(LobbyShop, AnExchangePaysAndTheCloseButtonHidesThePopAfterItsSlide) {
    OpenShop();
    PlayerPrefs::SetInt("dollar", 12);
    const int gems = CCommon::curGem;
    ASSERT_TRUE(Press(Slot(5, "buyBtn")).ok);  // 10 points
    EXPECT_EQ(CCommon::curGem, gems + 420);
    EXPECT_EQ(PlayerPrefs::GetInt("dollar"), 2);
    PlayerPrefs::Open(PrefsFile().string());  // saved with the progress
    EXPECT_EQ(PlayerPrefs::GetInt("dollar"), 2);

    ASSERT_TRUE(Press(kPop + "Wnd/CloseBtn").ok);
    EXPECT_FALSE(CCommon::isActiveShopPop);
    StepSeconds(0.1);
    EXPECT_TRUE(Shown(kPop + "Wnd"));
    StepSeconds(0.2);
    EXPECT_FALSE(Shown(kPop + "Wnd"));
    EXPECT_EQ(Mode(), "MinimapMode");
}

}  // namespace
}  // namespace gs::test
