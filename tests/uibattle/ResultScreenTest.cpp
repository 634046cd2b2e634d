/*
 * Plays the end of a battle through the result screen and checks what the player sees, gets and
 * unlocks. Raising the screen fills the reward slots and the unlock notices; pressing OK pays the
 * rewards and leads back to the map. Everything is read from and written to the static state in
 * CCommon, so a test sets its unlock levels and artifacts before it ends the battle. The reward
 * table and the artifact roll are also called directly, without raising the screen.
 */
#include <string>

#include "BattleScreenTest.h"
#include "core/BattleResult.h"
#include "core/BetterArtifacts.h"
#include "core/CCommon.h"
#include "core/CModeControl.h"
#include "data/CDataBase.h"
#include "engine/ui/UISprite.h"
#include "engine/util/Random.h"
#include "ui/lobby/LobbyScreens.h"

namespace gs::test {
namespace {

constexpr std::string_view kPanel = "ResultUI(Clone)/Anchor/Panel/";

class ResultScreenTest : public BattleScreenTest {
  protected:
    // This hides the base class's static function of the same name, so the base set-up has to be
    // called by hand or it would not run.
    static void SetUpTestSuite() {
        BattleScreenTest::SetUpTestSuite();
        RegisterLobbyScreens();
    }
    static std::string At(std::string_view path) { return std::string(kPanel) + std::string(path); }
    // Slots on the screen count from 1, while the array from ClearRewards counts from 0.
    static std::string Slot(int n, std::string_view part) {
        return At("reward/reward_" + std::to_string(n) + "/" + std::string(part));
    }
    // A battle of `tower` on `difficulty` ended (cleared unless `fail`), the screen raised.
    void EndBattle(int tower, enumDifficulty difficulty, bool fail = false) {
        CCommon::boostExpTime = 100;  // running: the HUD spends no gems renewing it
        EnterHud(tower, difficulty);
        (fail ? CCommon::isFail : CCommon::isClear) = true;
        // The clear or fail flag must already be set here, since the screen shows one outcome or
        // the other.
        CGameUI::instance()->ActiveResultUI();
    }
    std::string Sprite(std::string_view path) {
        return Hud(path).RequireComponent<UISprite>().sprite;
    }
    std::string Mode() { return CModeControl::instance->GetCurrentMode(); }
};

TEST_F(ResultScreenTest, FirstEasyClearShowsRewardsUnlocksAndOkPaysOnceThenGoesToTheMap) {
    // Tower 1 starts locked, so that clearing tower 0 has something to unlock and to announce.
    CCommon::unlockLevel[1] = 0;
    EndBattle(0, enumDifficulty::easy);
    const CTowerData& tower = CDataBase::GetTowerByIdx(0);
    EXPECT_TRUE(Shown(At("ClearTxt")));
    EXPECT_FALSE(Shown(At("FailTxt")));
    EXPECT_EQ(Sprite(Slot(1, "icon")), "gem");
    EXPECT_EQ(Text(Slot(1, "Label")), "X" + CCommon::NumberToIntString(tower.rewardGem));
    EXPECT_EQ(Sprite(Slot(2, "icon")), "coin");
    EXPECT_EQ(Sprite(Slot(3, "icon")), "empty");
    // Level 2 on tower 0 means normal is now open there, and level 1 on the next tower opens it on
    // easy.
    EXPECT_EQ(CCommon::unlockLevel[0], 2);
    EXPECT_EQ(CCommon::unlockLevel[1], 1);
    EXPECT_EQ(CCommon::unlockLevel[battle_result::kInfinityTower], 1);
    EXPECT_NE(Text(At("UnlockMode")).find(CDataBase::GetText("uidifficult2")), std::string::npos);
    EXPECT_NE(Text(At("UnlockTower")).find(CDataBase::GetText("towerfullname2")),
              std::string::npos);

    // Read after the screen is up, so the difference below is what OK alone pays.
    const int gems = CCommon::curGem;
    const Decimal gold = CCommon::curGold;
    ASSERT_TRUE(Press(At("OkBtn")).ok);
    // The second press comes before any step has run; the totals below must still hold a single
    // payment.
    ASSERT_TRUE(Press(At("OkBtn")).ok);
    EXPECT_EQ(CCommon::curGem, gems + tower.rewardGem);
    EXPECT_EQ(CCommon::curGold, gold + tower.rewardGold);
    EXPECT_FALSE(CCommon::isActiveResultUI);
    Step();
    EXPECT_EQ(Mode(), "MinimapMode");
    EXPECT_EQ(GetWorld().Time().TimeScale(), 1.0f);
}

TEST_F(ResultScreenTest, RewardsFollowTheUnlockLevelAndDifficulty) {
    struct Case {
        int tower, unlock;
        enumDifficulty difficulty;
        RewardType first;
        Decimal firstValue, secondValue;
        int count;
    };
    const CTowerData& t1 = CDataBase::GetTowerByIdx(1);
    const CTowerData& t8 = CDataBase::GetTowerByIdx(8);
    // A tower's unlock level tells which difficulty is still uncleared: 1 easy, 2 normal, 3 hard.
    // At level 2 a normal clear is the first and pays the full reward times 3, while an easy clear
    // is a repeat and pays the smaller set of cleard_ values once. Hard multiplies by 6. A locked
    // tower, level 0, gives nothing.
    const Case cases[] = {
        {1, 4, enumDifficulty::hard, RewardType::RT_GEM, Decimal(t1.cleard_rewardGem) * 6,
         t1.cleard_rewardGold * 6, 2},
        {1, 2, enumDifficulty::normal, RewardType::RT_GEM, Decimal(t1.rewardGem) * 3,
         t1.rewardGold * 3, 2},
        {1, 2, enumDifficulty::easy, RewardType::RT_GEM, t1.cleard_rewardGem, t1.cleard_rewardGold,
         2},
        {8, 1, enumDifficulty::easy, RewardType::RT_ARTIFACT, t8.rewardArtifactID, t8.rewardGem, 3},
        {1, 0, enumDifficulty::easy, RewardType::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CCommon::unlockLevel[static_cast<size_t>(c.tower)] = c.unlock;
        // No case expects -1, so a call that leaves the count unwritten fails.
        int count = -1;
        const auto slots = battle_result::ClearRewards(c.tower, c.difficulty, count);
        SCOPED_TRACE(c.tower * 10 + c.unlock);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(slots[0].rewardType, c.first);
        EXPECT_EQ(slots[0].value, c.firstValue);
        EXPECT_EQ(slots[1].value, c.secondValue);
    }
}

TEST_F(ResultScreenTest, ArtifactRewardShowsItsIconAndIsNotGivenTwice) {
    CCommon::unlockLevel[8] = 1;
    const int id = CDataBase::GetTowerByIdx(8).rewardArtifactID;
    // Already owned at level 3, so a second grant would show either as a longer list or as a
    // changed level.
    CCommon::artifactList.push_back({id, 3});
    EndBattle(8, enumDifficulty::easy);
    EXPECT_EQ(Sprite(Slot(1, "icon")), "artifact_bible");
    const size_t owned = CCommon::artifactList.size();
    ASSERT_TRUE(Press(At("OkBtn")).ok);
    EXPECT_EQ(CCommon::artifactList.size(), owned);
    EXPECT_EQ(CCommon::GetArtifactByID(id)->level, 3);
}

TEST_F(ResultScreenTest, FailShowsEmptySlotsNoNoticesAndOkPaysNothing) {
    EndBattle(8, enumDifficulty::easy, true);
    EXPECT_FALSE(Shown(At("ClearTxt")));
    EXPECT_TRUE(Shown(At("FailTxt")));
    // A failed battle leaves all three slots on the empty sprite with no amount, rather than
    // hiding them.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Sprite(Slot(n, "icon")), "empty");
        EXPECT_EQ(Text(Slot(n, "Label")), "");
    }
    EXPECT_FALSE(Shown(At("UnlockMode")));
    EXPECT_FALSE(Shown(At("UnlockTower")));
    const int gems = CCommon::curGem;
    const int unlock = CCommon::unlockLevel[9];
    ASSERT_TRUE(Press(At("OkBtn")).ok);
    Step();
    EXPECT_EQ(CCommon::curGem, gems);
    EXPECT_EQ(CCommon::unlockLevel[9], unlock);
    EXPECT_EQ(Mode(), "MinimapMode");
}

TEST_F(ResultScreenTest, GreaterArtifactChanceAndRoll) {
    EXPECT_EQ(battle_result::BetterArtifactChance(2, enumDifficulty::easy), 13);
    EXPECT_EQ(battle_result::BetterArtifactChance(2, enumDifficulty::hard), 19);
    EXPECT_EQ(battle_result::BetterArtifactChance(8, enumDifficulty::normal), 8);

    // The infinity tower always raises the honour badge, without a cap.
    CCommon::betterArtifact8LV = 25;
    // The fixed seed makes the rolls repeatable. The same generator serves the loops below, so an
    // added roll shifts all later results.
    Random random(1);
    EXPECT_FALSE(battle_result::RollBetterArtifact(6, enumDifficulty::easy, random).empty());
    EXPECT_EQ(CCommon::betterArtifact8LV, 26);

    // Elsewhere a roll that hits raises one artifact other than the badge.
    int raised = 0;
    // The exact number of hits depends on the generator, so only one or more is asked for.
    for (int roll = 0; roll < 200; ++roll) {
        if (!battle_result::RollBetterArtifact(5, enumDifficulty::hard, random).empty()) ++raised;
    }
    EXPECT_GT(raised, 0);
    EXPECT_EQ(CCommon::betterArtifact8LV, 26);

    // With every eligible artifact at the top level nothing is given.
    for (int n = 1; n <= BetterArtifacts::kCount; ++n) {
        // Number 8 is the honour badge, which is not eligible on this tower and has no top level
        // to be set to.
        if (n != 8) BetterArtifacts::Level(n) = BetterArtifacts::kMaxLevel;
    }
    for (int roll = 0; roll < 100; ++roll)
        EXPECT_TRUE(battle_result::RollBetterArtifact(5, enumDifficulty::hard, random).empty());
    // The hundred rolls must not have pushed a full artifact past its top level either.
    EXPECT_EQ(CCommon::betterArtifact1LV, BetterArtifacts::kMaxLevel);
}

}  // namespace
}  // namespace gs::test
