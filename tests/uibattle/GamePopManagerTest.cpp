/*
 * Opens the battle's pop-ups the way a player does, by HUD buttons, fairy rewards and the back
 * key, and checks what they show, charge and pay. Each test enters a battle, sets gold, gems,
 * cool-downs or floors in shared state, and refreshes so that captions and buttons follow.
 * Pressing OK then runs the purchase, whose result is read back from that same state. Some
 * handlers are also called directly to show that they refuse on their own, without help from a
 * disabled button.
 */
#include <string>

#include "BattleScreenTest.h"
#include "battle/FairyRewardSink.h"
#include "core/CCommon.h"
#include "core/CModeControl.h"
#include "core/CdkeyReward.h"
#include "data/CDataBase.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/CGamePopManager.h"
#include "ui/lobby/LobbyScreens.h"

namespace gs::test {
namespace {

class GamePopManagerTest : public BattleScreenTest {
  protected:
    // Static, so it hides the base version instead of overriding it and has to call it itself.
    static void SetUpTestSuite() {
        BattleScreenTest::SetUpTestSuite();
        RegisterLobbyScreens();
    }
    void TearDown() override {
        // The toggle is global and would otherwise stay on for later tests.
        CdkeyReward::auto_seal_toggle_bool = false;
        BattleScreenTest::TearDown();
    }

    // Builds a new battle on each call, so tests that loop must take the returned manager afresh
    // every round. The booster times are set before the HUD starts, because a HUD that finds them
    // run out spends gems and would upset the sums checked later.
    CGamePopManager& Enter() {
        CCommon::boostExpTime = 100;     // running: no gems go to renew it
        CCommon::boostSpeedTime = 1000;  // running: not renewed
        EnterHud();
        CGamePopManager* popups = CGamePopManager::instance();
        EXPECT_NE(popups, nullptr);
        return *popups;
    }
    static std::string Pop(std::string_view path) { return "GamePops(Clone)/" + std::string(path); }
    void Back() { UIRoot::Find(GetWorld())->Events().Key(UiKey::Back); }
    // A fallen selected hero with `left` seconds still to wait, and its head button refreshed.
    void FallenHero(float left) {
        // coolTime is the moment the hero is ready, while coolTimeMax is a length of time. Twice
        // the remaining wait makes it look half over.
        CPlayerHero& hero = CCommon::hero.at(static_cast<size_t>(CCommon::curSelectedHeroIndex));
        hero.coolTime = CCommon::GetNextTickTime(left);
        hero.coolTimeMax = Decimal::FromFloat(left * 2);
        Refresh();
    }
};

TEST_F(GamePopManagerTest, EveryPopUpStartsHiddenWithItsCaptions) {
    Enter();
    for (const char* pop :
         {"SealPop", "RevivePop", "ResetSkillCoolPop", "ViewADPop", "GetRewardADPop", "GoMapPop"}) {
        // Hidden objects are still found by path, so their captions can be read before anything is
        // opened.
        EXPECT_FALSE(Shown(Pop(pop))) << pop;
        EXPECT_FALSE(Text(Pop(pop) + "/Wnd/Title").empty()) << pop;
        EXPECT_EQ(Text(Pop(pop) + "/Wnd/OkBtn/Label"), CDataBase::GetText("uibtnok")) << pop;
    }
    EXPECT_EQ(Text(Pop("SealPop/Wnd/CancelBtn/Label")), CDataBase::GetText("uibtncancel"));
    EXPECT_EQ(Text(Pop("ViewADPop/Wnd/RewardCaption")), CDataBase::GetText("uireward"));
}

TEST_F(GamePopManagerTest, SealIsBoughtOnlyWithTheGoldAndTakesFiveGemsWhileAutoSealIsOn) {
    struct Case {
        bool autoSeal;
        int gems, gemsAfter;
    };
    // The seal is bought in all three cases; only the gems differ. Five are taken when the toggle
    // is on and they are there, while with 4 the purchase goes through and the gems stay.
    for (const Case c : {Case{false, 5, 5}, Case{true, 4, 4}, Case{true, 5, 0}}) {
        CGamePopManager& popups = Enter();
        CdkeyReward::auto_seal_toggle_bool = false;
        // With floor 25 reached, the purchase below seals up to floor 20.
        CGameMode::ReachedFloor() = 25;
        Refresh();
        ASSERT_TRUE(Press("SealBtn").ok);
        const Decimal price = popups.sealPrice;
        // One gold below the price must be enough to block the button and turn the price red.
        CCommon::curGold = price - Decimal(1);
        Refresh();
        EXPECT_FALSE(Press(Pop("SealPop/Wnd/OkBtn")).ok);
        EXPECT_EQ(ColorOf(Pop("SealPop/Wnd/Price")), kRed);

        CdkeyReward::auto_seal_toggle_bool = c.autoSeal;
        CCommon::curGem = c.gems;
        CCommon::curGold = price;  // the HUD's automatic seal waits for more; the pop-up does not
        // Updates the pop-up directly instead of running frames, so gold and gems are still
        // exactly as set when the button is pressed.
        popups.UpdatePopUI();
        ASSERT_TRUE(Press(Pop("SealPop/Wnd/OkBtn")).ok);
        EXPECT_EQ(CGameMode::SealedFloor(), 20);
        EXPECT_EQ(CCommon::curGold, Decimal::Zero);
        EXPECT_EQ(CCommon::curGem, c.gemsAfter) << c.autoSeal << " " << c.gems;
        EXPECT_FALSE(popups.isActiveSealPop);
        // The active flag falls with the purchase, but the window needs a moment to close before
        // it is hidden.
        StepSeconds(0.5);
        EXPECT_FALSE(Shown(Pop("SealPop")));
    }
}

// The price is 2 plus the full blocks of 600 seconds. 3 h 5 min are 11100 seconds, 18 full blocks,
// so 20 gems; 599 seconds give 2 and 600 give 3. For 1e13 seconds the blocks would pass the range
// of an int, so they stop at 1,000,000,000 and the price ends at 1,000,000,002.
TEST_F(GamePopManagerTest, RevivePriceIsTwoGemsAndOneMorePerFullTenMinutesLeft) {
    struct Case {
        float left;
        int price;
        const char* shown;
    };
    // The last: a wait no real one reaches (a damaged save) is held at a price, not overflowed.
    for (const Case c : {Case{3 * 3600 + 5 * 60, 20, "20"}, Case{9 * 60 + 59, 2, "2"},
                         Case{600, 3, "3"}, Case{1e13f, 1'000'000'002, "1,000,000,002"}}) {
        CGamePopManager& popups = Enter();
        // The clock is fixed, so the frames run by the refresh do not shorten the wait and the
        // limits at 599 and 600 hold.
        FallenHero(c.left);
        ASSERT_TRUE(Press("Hero/HeadBtn").ok);
        EXPECT_EQ(popups.revivePrice, c.price) << c.left;
        EXPECT_EQ(Text(Pop("RevivePop/Wnd/Price")), c.shown);
    }
}

TEST_F(GamePopManagerTest, ReviveForGemsBringsTheHeroBackAndTooFewGemsDoNothing) {
    CGamePopManager& popups = Enter();
    FallenHero(1200);  // 4 gems
    CCommon::curGem = 3;
    ASSERT_TRUE(Press("Hero/HeadBtn").ok);
    EXPECT_EQ(ColorOf(Pop("RevivePop/Wnd/Price")), kRed);
    EXPECT_FALSE(Press(Pop("RevivePop/Wnd/OkBtn")).ok);
    // Goes past the disabled button: the handler must check the gems itself.
    popups.OnPopReviveBtn();
    EXPECT_EQ(CCommon::curGem, 3);

    CCommon::curGem = 4;
    // The open pop-up notices the fourth gem on refresh, without being opened again.
    Refresh();
    EXPECT_EQ(ColorOf(Pop("RevivePop/Wnd/Price")), kWhite);
    ASSERT_TRUE(Press(Pop("RevivePop/Wnd/OkBtn")).ok);
    EXPECT_EQ(CCommon::curGem, 0);
    EXPECT_EQ(CCommon::hero.at(0).coolTime, Decimal::Zero);
    EXPECT_FALSE(popups.isActiveRevivePop);
}

TEST_F(GamePopManagerTest, CoolDownResetCostsFifteenGemsAndReadiesEverySkill) {
    CGamePopManager& popups = Enter();
    CPlayerHero& hero = CCommon::hero.at(static_cast<size_t>(CCommon::curHeroIdx));
    // Every slot is given a minute to wait, so a skill missed by the reset would show at the end.
    hero.skillCoolTime.fill(CCommon::GetNextTickTime(60));
    CCommon::curGem = 14;
    // This call opens the pop-up and charges nothing; the payment is made by
    // OnPopResetSkillCoolBtn.
    popups.OnResetSkillCoolPopOkBtn();
    EXPECT_EQ(Text(Pop("ResetSkillCoolPop/Wnd/Price")), "15");
    EXPECT_EQ(ColorOf(Pop("ResetSkillCoolPop/Wnd/Price")), kRed);
    EXPECT_FALSE(Press(Pop("ResetSkillCoolPop/Wnd/OkBtn")).ok);
    // Called directly with 14 gems, one too few, it must leave them alone.
    popups.OnPopResetSkillCoolBtn();
    EXPECT_EQ(CCommon::curGem, 14);

    CCommon::curGem = 15;
    Refresh();
    ASSERT_TRUE(Press(Pop("ResetSkillCoolPop/Wnd/OkBtn")).ok);
    EXPECT_EQ(CCommon::curGem, 0);
    for (const Decimal& ready : hero.skillCoolTime) EXPECT_EQ(ready, Decimal::Zero);
}

struct RewardCase {
    ViewADReward type;
    const char* icon;
};
const RewardCase kRewards[] = {{ViewADReward::VAR_GOLD, "shopIcon_buyGold"},
                               {ViewADReward::VAR_GEM, "shopIcon_iap1"},
                               {ViewADReward::VAR_EXP, "shopIcon_expBooster"},
                               {ViewADReward::VAR_SPEED, "shopIcon_timeBooster"}};

// Gold, gems, experience seconds and speed seconds: what a reward of quantity 3 changes.
struct Held {
    Decimal gold;
    int gems;
    float exp, speed;
    // Compares floats exactly, which works because no frames are stepped between the two snapshots
    // it is used on.
    bool operator==(const Held&) const = default;
};
Held HeldNow() {
    return {CCommon::curGold, CCommon::curGem, CCommon::boostExpTime, CCommon::boostSpeedTime};
}

// A quantity of 3 means three tenths of a gold purchase, 3 gems, or a time shown as 6 minutes. The
// factor is parsed from text to keep 0.3 exact in decimal.
std::string ShownAmount(ViewADReward type) {
    switch (type) {
        case ViewADReward::VAR_GOLD:
            return CCommon::NumberToString(CCommon::GetGoldBuyValue() * Decimal::Parse("0.3"));
        case ViewADReward::VAR_GEM:
            return "3";
        default:
            return "6 " + CDataBase::GetText("timeminute");
    }
}

// Checks all four holdings, so a reward paid into the wrong one fails as well as a missing one.
// The speed time is passed in because it differs by route: 120 seconds when the offer is taken,
// 240 when it is granted automatically.
void ExpectPaid(ViewADReward type, const Held& before, float speedSeconds) {
    const Held after = HeldNow();
    const bool gold = type == ViewADReward::VAR_GOLD, gem = type == ViewADReward::VAR_GEM;
    EXPECT_EQ(after.gold - before.gold,
              gold ? CCommon::GetGoldBuyValue() * Decimal::Parse("0.3") : Decimal::Zero);
    EXPECT_EQ(after.gems - before.gems, gem ? 3 : 0);
    EXPECT_NEAR(after.exp - before.exp, type == ViewADReward::VAR_EXP ? 120.0f : 0.0f, 0.01);
    EXPECT_NEAR(after.speed - before.speed, type == ViewADReward::VAR_SPEED ? speedSeconds : 0.0f,
                0.01);
}

TEST_F(GamePopManagerTest, TouchedFairyRewardIsShownAndPaidOnlyWhenTaken) {
    for (const RewardCase& reward : kRewards) {
        CGamePopManager& popups = Enter();
        CCommon::maxFloor[0][0] = 30;  // a gold purchase worth more than the base
        // An offer opens the pop-up and pays nothing yet.
        FairyRewardSink::Current().OfferViewADReward(reward.type, Decimal(3));
        ASSERT_TRUE(popups.isActiveViewADPop);
        EXPECT_EQ(Hud(Pop("ViewADPop/Wnd/Icon")).RequireComponent<UISprite>().sprite, reward.icon);
        EXPECT_EQ(Text(Pop("ViewADPop/Wnd/Reward")), ShownAmount(reward.type));

        Held before = HeldNow();
        ASSERT_TRUE(Press(Pop("ViewADPop/Wnd/CancelBtn")).ok);
        EXPECT_TRUE(HeldNow() == before);

        // Cancelling ended the first offer, so the same one is made again and the holdings are
        // recorded anew just before it is taken.
        FairyRewardSink::Current().OfferViewADReward(reward.type, Decimal(3));
        before = HeldNow();
        ASSERT_TRUE(Press(Pop("ViewADPop/Wnd/OkBtn")).ok);
        ExpectPaid(reward.type, before, 120);
        EXPECT_FALSE(popups.isActiveViewADPop);
    }
}

TEST_F(GamePopManagerTest, AutomaticRewardIsPaidAtOnceAndItsNoticeLeavesAfterTenSeconds) {
    for (const RewardCase& reward : kRewards) {
        CGamePopManager& popups = Enter();
        const Held before = HeldNow();
        FairyRewardSink::Current().GrantAutoADReward(reward.type, Decimal(3));
        ExpectPaid(reward.type, before, 240);
        EXPECT_EQ(Text(Pop("GetRewardADPop/Wnd/Reward")), ShownAmount(reward.type));
        EXPECT_TRUE(Shown(Pop("GetRewardADPop")));
        // 9.5 and then 10.5 seconds after the grant lie on either side of the moment the notice
        // leaves.
        StepSeconds(9.5);
        EXPECT_TRUE(popups.isActiveGetRewardADPop);
        StepSeconds(1);
        EXPECT_FALSE(Shown(Pop("GetRewardADPop")));
    }
}

TEST_F(GamePopManagerTest, MapButtonAsksAndOkReturnsToTheTowerMap) {
    Enter();
    ASSERT_TRUE(Press("TopBar/MapBtn").ok);
    ASSERT_TRUE(Press(Pop("GoMapPop/Wnd/CancelBtn")).ok);
    // The frame gives a mode change the chance to happen, so staying in GameMode shows that
    // cancelling asked for none.
    Step();
    EXPECT_EQ(CModeControl::instance->GetCurrentMode(), "GameMode");
    ASSERT_TRUE(Press("TopBar/MapBtn").ok);
    ASSERT_TRUE(Press(Pop("GoMapPop/Wnd/OkBtn")).ok);
    Step();
    EXPECT_EQ(CModeControl::instance->GetCurrentMode(), "MinimapMode");
}

TEST_F(GamePopManagerTest, BackKeyClosesThePopUpsInItsOrderThenOffersTheMap) {
    CGamePopManager& popups = Enter();
    // Prepares what the buttons need: a fallen hero for the revive pop-up and floor 25 for the
    // seal. All four pop-ups are then open at once.
    FallenHero(600);
    CGameMode::ReachedFloor() = 25;
    Refresh();
    popups.OnResetSkillCoolPopOkBtn();
    ASSERT_TRUE(Press("SealBtn").ok);
    ASSERT_TRUE(Press("Hero/HeadBtn").ok);
    ASSERT_TRUE(Press("TopBar/MapBtn").ok);
    // Reads the flags anew at each call, in the order in which the back key is expected to clear
    // them: menu, revive, seal, skill reset.
    const auto open = [&] {
        return std::vector<bool>{popups.isActiveMenuPop, popups.isActiveRevivePop,
                                 popups.isActiveSealPop, popups.isActiveResetSkillCoolPop};
    };
    Back();
    EXPECT_EQ(open(), (std::vector<bool>{false, true, true, true}));
    Back();
    EXPECT_EQ(open(), (std::vector<bool>{false, false, true, true}));
    Back();
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false, true}));
    Back();
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false, false}));
    // With nothing left to close, the key opens the map question, and the next press closes it
    // again.
    Back();
    EXPECT_TRUE(popups.isActiveMenuPop);
    Back();
    EXPECT_FALSE(popups.isActiveMenuPop);

    CCommon::isActiveResultUI = true;  // the result screen takes no back key
    Back();
    EXPECT_FALSE(popups.isActiveMenuPop);
}

TEST_F(GamePopManagerTest, BoosterBoughtAgainForGemsSaysSo) {
    // Set before the HUD starts and without Enter, which would keep the boosters running and so
    // prevent the renewal. One renewal for 10 gems leaves 15 of the 25.
    CCommon::curGem = 25;
    EnterHud();
    Step();
    EXPECT_EQ(CCommon::curGem, 15);
    EXPECT_TRUE(Shown("BoosterNotice(Clone)"));
    EXPECT_EQ(Text("BoosterNotice(Clone)/Label"), CDataBase::GetText("boosterrenewedmsg", {10}));
    // The comparison above would also pass if both texts lacked the number, so its presence is
    // checked separately.
    EXPECT_NE(Text("BoosterNotice(Clone)/Label").find("10"), std::string::npos);
}

}  // namespace
}  // namespace gs::test
