// The battle HUD's shop tab, pressed as a player would: what each slot shows, when its button is
// enabled, the purchases and the exchange of advert points for gems.
#include "BattleScreenTest.h"
#include "core/CCommon.h"
#include "core/CdkeyReward.h"
#include "core/CountingAdvertCredits.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gs::test {
namespace {

constexpr int kSlots = 9;

class ShopTabTest : public BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // The battle renews a run-out speed or experience booster at once when it can be
        // bought; both run here unless a case lets the experience booster run out.
        CCommon::boostExpTime = 100;
    }
    // The shop tab open, with `gems`; the boosters as the case sets them before.
    void OpenShop(int gems) {
        CCommon::curGem = gems;
        EnterHud();
        ASSERT_TRUE(Press("Menu/ShopTab").ok);
        Refresh();
    }
    static std::string Slot(int num, std::string_view part = {}) {
        std::string path = "Menu/ShopPage/List/Content/Grid/ShopItem" + std::to_string(num);
        return part.empty() ? path : path + "/" + std::string(part);
    }
    bool Enabled(int num) { return Button(Slot(num, "buyBtn")).Interactable(); }
    static void SetPoints(int points) { PlayerPrefs::SetInt("dollar", points); }
    static int Points() { return PlayerPrefs::GetInt("dollar", -1); }

    CountingAdvertCredits credits_;
};

TEST_F(ShopTabTest, SlotsShowTheirNamesInfosAndPrices) {
    OpenShop(0);
    ASSERT_TRUE(Shown("Menu/ShopPage"));
    for (int num = 0; num < kSlots; ++num) {
        EXPECT_EQ(Text(Slot(num, "Name")),
                  CDataBase::GetText("uishopitemname" + std::to_string(num + 2)));
        EXPECT_EQ(Shown(Slot(num, "buyBtn/Gem")), num < 4) << num;
        EXPECT_EQ(Text(Slot(num, "buyBtn/Label")),
                  CDataBase::GetText(num < 4 ? "uibuy" : "uishopwatchad"));
    }
    EXPECT_EQ(Text(Slot(0, "buyBtn/price")), "30");
    EXPECT_EQ(Text(Slot(1, "buyBtn/price")), "10");
    EXPECT_EQ(Text(Slot(3, "buyBtn/price")), "0");
    const auto goldInfo = [] {
        return CDataBase::GetText("uishopiteminfo3") + " : " +
               CCommon::NumberToString(CCommon::GetGoldBuyValue());
    };
    const std::string goldBefore = goldInfo();
    EXPECT_EQ(Text(Slot(1, "Info")), goldBefore);
    CCommon::maxFloor[1][0] += 10;  // the gold of one purchase grows with the floors cleared
    Refresh();
    EXPECT_NE(goldInfo(), goldBefore);
    EXPECT_EQ(Text(Slot(1, "Info")), goldInfo());
    EXPECT_EQ(Text(Slot(6, "Info")), CDataBase::GetText("uishopgetgems", {1440}));
    EXPECT_EQ(Text(Slot(7, "buyBtn/price")), CDataBase::GetText("uishoppointprice", {50}));
    EXPECT_EQ(Text(Slot(8, "buyBtn/price")), CDataBase::GetText("uiadpoints"));
    EXPECT_EQ(Text(Slot(8, "Info")), CDataBase::GetText("uishopiteminfo10", {6000, 140}));
}

TEST_F(ShopTabTest, ButtonsFollowTheGemsAndTheRunningBoosters) {
    struct Case {
        int gems;
        float fairy, exp;
        bool fairyOn, goldOn, expOn;
        Color fairyPrice;
    };
    const Case cases[] = {
        {29, 0, 100, false, true, false, kRed},      // slot 0 costs 30
        {30, 100, 100, false, true, false, kWhite},  // the fairy still runs
        {30, 0, 100, true, true, false, kWhite},
        {5, 0, 0, false, false, true, kRed},  // the experience booster shows the price 0
    };
    for (const Case& c : cases) {
        CCommon::boostFairyTime = c.fairy;
        CCommon::boostExpTime = c.exp;
        OpenShop(c.gems);
        EXPECT_EQ(Enabled(0), c.fairyOn) << c.gems;
        EXPECT_EQ(ColorOf(Slot(0, "buyBtn/price")), c.fairyPrice) << c.gems;
        EXPECT_EQ(Enabled(1), c.goldOn) << c.gems;
        EXPECT_FALSE(Enabled(2)) << c.gems;  // the speed booster runs throughout a battle
        EXPECT_EQ(Enabled(3), c.expOn) << c.gems;
        for (int num = 4; num < kSlots; ++num) EXPECT_TRUE(Enabled(num)) << num;
    }
}

TEST_F(ShopTabTest, GoldAndTheAutoFairyTakeTheirGems) {
    OpenShop(40);
    const Decimal gold = CCommon::curGold + CCommon::GetGoldBuyValue();
    ASSERT_TRUE(Press(Slot(1, "buyBtn")).ok);
    EXPECT_EQ(CCommon::curGold, gold);
    ASSERT_TRUE(Press(Slot(0, "buyBtn")).ok);
    EXPECT_EQ(CCommon::curGem, 0);
    EXPECT_FLOAT_EQ(CCommon::boostFairyTime, 3600);
    Refresh();
    EXPECT_FALSE(Enabled(0));
    EXPECT_EQ(credits_.counted, 0);
}

TEST_F(ShopTabTest, ExperienceBoosterWithTooFewGemsBuysNothingButCountsTheCredit) {
    CCommon::boostExpTime = 0;
    OpenShop(9);
    ASSERT_TRUE(Press(Slot(3, "buyBtn")).ok);
    EXPECT_EQ(CCommon::curGem, 9);
    EXPECT_LE(CCommon::boostExpTime, 0);
    EXPECT_EQ(credits_.counted, 1);
}

TEST_F(ShopTabTest, ExchangeNeedsThePointsAndPaysItsGems) {
    OpenShop(0);
    SetPoints(29);
    ASSERT_TRUE(Press(Slot(6, "buyBtn")).ok);  // 30 points
    EXPECT_EQ(Logged("广告积分不足"), 1u);
    EXPECT_TRUE(CdkeyReward::instance->jifenbuzu_panel);
    EXPECT_EQ(Points(), 29);
    EXPECT_EQ(CCommon::curGem, 0);

    SetPoints(35);
    ASSERT_TRUE(Press(Slot(6, "buyBtn")).ok);
    EXPECT_EQ(Points(), 5);
    EXPECT_EQ(CCommon::curGem, 1440);
    EXPECT_EQ(CdkeyReward::instance->ad_count_text, "5");

    const struct {
        int slot, points, gems;
    } exchanges[] = {{4, 5, 200}, {5, 10, 420}, {7, 50, 2700}, {8, 140, 6000}};
    for (const auto& e : exchanges) {
        SetPoints(e.points);
        CCommon::curGem = 0;
        ASSERT_TRUE(Press(Slot(e.slot, "buyBtn")).ok);
        EXPECT_EQ(Points(), 0) << e.slot;
        EXPECT_EQ(CCommon::curGem, e.gems) << e.slot;
    }
}

TEST_F(ShopTabTest, ExchangeOfNoPointsOrAnUnknownCountAddsNoPointsNorGems) {
    OpenShop(0);
    SetPoints(20);
    CGameUI& hud = *CGameUI::instance();
    hud.buy_gem_for_ad_count(-5);
    hud.buy_gem_for_ad_count(0);
    EXPECT_EQ(Points(), 20);
    hud.buy_gem_for_ad_count(7);  // spent, but no exchange pays for 7
    EXPECT_EQ(Points(), 13);
    EXPECT_EQ(CCommon::curGem, 0);
}

}  // namespace
}  // namespace gs::test
