// The battle mode on the real content: building the tower, the soldier spawner, unlocking the
// reached floor, sealing, the boss-tower clock, the speed rules and tearing the battle down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "battle/BattleSceneTest.h"
#include "battle/CUnitMonster.h"
#include "battle/CUnitPlayer.h"
#include "core/CUiManager.h"
#include "engine/scene/GameObject.h"

namespace gs::test {
namespace {

// Counts the result-screen requests that reach the battle screen.
class ResultRequests : public Component {
  public:
    int count = 0;
    bool OnMessage(MessageId id, const MessageArg& arg) override {
        if (id != kInvokeActiveResultUI) return Component::OnMessage(id, arg);
        ++count;
        return true;
    }
};

class GameModeTest : public BattleSceneTest {
  protected:
    // Matches by prefix because instantiated objects carry "(Clone)" after the prefab's name. Only
    // direct children are searched, and they keep the order of Children().
    static std::vector<GameObject*> ChildrenNamed(const GameObject& parent,
                                                  std::string_view prefix) {
        std::vector<GameObject*> found;
        for (GameObject* child : parent.Children()) {
            if (child->Name().starts_with(prefix)) found.push_back(child);
        }
        return found;
    }
    // Sorted, so that whole lists of positions compare equal whatever the order of the children.
    static std::vector<float> Xs(const std::vector<GameObject*>& objects) {
        std::vector<float> xs;
        for (const GameObject* object : objects) xs.push_back(object->Position().x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    std::vector<CUnitPlayer*> Soldiers() {
        std::vector<CUnitPlayer*> soldiers;
        for (GameObject* object : GetWorld().FindObjectsWithTag("Player")) {
            if (auto* soldier = object->GetComponent<CUnitPlayer>()) soldiers.push_back(soldier);
        }
        return soldiers;
    }
    ResultRequests& WatchResultScreen() {
        return CUiManager::instance->UiObject->AddComponent<ResultRequests>();
    }
};

// Checks the state before any frame has run: no floor is unlocked or sealed yet, so the lock
// overlay shows and the seal overlay does not.
TEST_F(GameModeTest, EnteringTowerZeroOnEasyBuildsEveryFloorLockedWithItsOverlays) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    ASSERT_EQ(mode.floorList.size(), 50u);
    EXPECT_EQ(CGameMode::ReachedFloor(), 1);
    EXPECT_EQ(CUiManager::instance->GetUI(), UM_GAME);
    EXPECT_TRUE(mode.groundObj);
    EXPECT_TRUE(mode.skyManagerObj);
    EXPECT_EQ(mode.monsterData.size(), 5u);
    EXPECT_GE(mode.fairyTime, 60);
    EXPECT_LE(mode.fairyTime, 300);

    for (int f = 1; f <= 50; ++f) {
        SCOPED_TRACE(f);
        const CFloor& floor = mode.GetFloorData(f);
        EXPECT_EQ(floor.curFloor, f);
        EXPECT_FALSE(floor.isUnlocked());
        EXPECT_FALSE(floor.isSealed());
        EXPECT_TRUE(floor.unlockObj->ActiveSelf());
        EXPECT_FALSE(floor.sealObj->ActiveSelf());
        // Floors stand 1.9 apart: floor 1 at -4.5 + 0.85 = -3.65, floor 50 at 93.1 - 3.65 = 89.45.
        // Both overlays share the floor's height but lie at z -8 instead of 1.
        const float y = static_cast<float>(f - 1) * 1.9f - 4.5f + 0.85f;
        EXPECT_FLOAT_EQ(floor.floorObj->Position().y, y);
        EXPECT_FLOAT_EQ(floor.floorObj->Position().z, 1);
        EXPECT_EQ(floor.unlockObj->Position(), (Vec3{0, y, -8}));
        EXPECT_EQ(floor.sealObj->Position(), (Vec3{0, y, -8}));
    }
    EXPECT_THROW(mode.GetFloorData(0), std::out_of_range);
    EXPECT_THROW(mode.GetFloorData(51), std::out_of_range);
}

// Odd multiples of five carry one trap in the middle, multiples of ten a pair at -1 and 1. Floor
// 50 would get a pair by that rule, but as the boss floor it has neither traps nor a number.
TEST_F(GameModeTest, TrapsOnEveryFifthFloorButTheTopAndNumbersOnAllButTheBossFloor) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    auto traps = [&](int f) { return Xs(ChildrenNamed(*mode.GetFloorData(f).floorObj, "trap")); };
    EXPECT_TRUE(traps(4).empty());
    EXPECT_EQ(traps(5), (std::vector<float>{0}));
    EXPECT_EQ(traps(10), (std::vector<float>{-1, 1}));
    EXPECT_EQ(traps(15), (std::vector<float>{0}));
    EXPECT_EQ(traps(20), (std::vector<float>{-1, 1}));
    EXPECT_TRUE(traps(50).empty());

    EXPECT_EQ(mode.GetFloorData(50).floorObj->Name(), "tower0_boss(Clone)");
    EXPECT_TRUE(ChildrenNamed(*mode.GetFloorData(50).floorObj, "num_").empty());
    // Floor 12 gets one object per digit, tens first. Name and position are compared by index
    // here, so the order of the children matters, unlike in the sorted trap lists.
    const std::vector<GameObject*> digits = ChildrenNamed(*mode.GetFloorData(12).floorObj, "num_");
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(digits[0]->Name(), "num_10x16_1(Clone)");
    EXPECT_EQ(digits[1]->Name(), "num_10x16_2(Clone)");
    EXPECT_FLOAT_EQ(digits[0]->Position().x, -2.23f);
    EXPECT_FLOAT_EQ(digits[1]->Position().x, -2.13f);
    EXPECT_FLOAT_EQ(digits[0]->Position().y, mode.GetFloorData(12).floorObj->Position().y + 0.26f);
}

// Two digits start at -2.23 and three at -2.28, so with a step of 0.1 both numbers are centred on
// -2.18.
TEST_F(GameModeTest, ThreeDigitNumbersStartFurtherLeftAndTheInfinityTopFloorIsAnOrdinaryFloor) {
    CGameMode& mode = EnterBattle(6, enumDifficulty::normal);
    ASSERT_EQ(mode.floorList.size(), 400u);
    const std::vector<GameObject*> digits = ChildrenNamed(*mode.GetFloorData(400).floorObj, "num_");
    ASSERT_EQ(digits.size(), 3u);
    const std::vector<float> xs = Xs(digits);
    ASSERT_EQ(xs.size(), 3u);
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(xs[k], -2.28f + 0.1f * static_cast<float>(k), 1e-5f);
    EXPECT_EQ(mode.GetFloorData(400).floorObj->Name().rfind("bgPrefab_floor_", 0), 0u);
    EXPECT_TRUE(ChildrenNamed(*mode.GetFloorData(400).floorObj, "trap").empty());
}

// The third argument of EnterBattle seals floors 1 to 20, which makes 21 the reached floor and the
// one that the first frame opens.
TEST_F(GameModeTest, TheFirstFrameUnlocksTheFirstUnsealedFloorAndSoldiersAppearThereEveryTick) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy, 20);
    EXPECT_EQ(CGameMode::ReachedFloor(), 21);
    mode.GetFloorData(22).maxMonster = 0;  // nothing to fight where the soldiers climb to
    EXPECT_TRUE(mode.GetFloorData(20).isSealed());
    EXPECT_FALSE(mode.GetFloorData(21).isSealed());

    Step();
    EXPECT_TRUE(mode.GetFloorData(21).isUnlocked());
    EXPECT_EQ(mode.GetFloorData(21).monsterList.size(), 7u);
    EXPECT_TRUE(std::filesystem::exists(PrefsFile()));  // the unlock saved progress
    // Take the monsters away so that no soldier dies while the spawner is watched.
    for (GameObject* monster : mode.GetFloorData(21).GetMonster()) monster->SetActive(false);
    // The list is emptied as well as the objects switched off, and the maximum of zero keeps the
    // floor from being filled again.
    mode.GetFloorData(21).monsterList.clear();
    mode.GetFloorData(21).maxMonster = 0;

    // Soldier types 0..4 are owned and all ready: one type per tick, lowest first.
    for (int tick = 1; tick <= 5; ++tick) {
        // The first soldier came with the unlocking frame, so the counts are checked before time
        // moves on: tick 1 sees one soldier, of type 0, and tick 5 sees five, the last of type 4.
        SCOPED_TRACE(tick);
        EXPECT_EQ(Soldiers().size(), static_cast<size_t>(tick));
        EXPECT_EQ(Battle().unitCnt[static_cast<size_t>(tick - 1)], 1);
        StepSeconds(0.2);
    }
    for (CUnitPlayer* soldier : Soldiers()) EXPECT_EQ(soldier->curFloor, 21);
    // Then nothing until the first type's spawn time has run down.
    const float wait = CCommon::unit[0].spawnTimeMax;
    // The five ticks above took 1 s since type 0 spawned. Waiting a further wait - 1.2 s stops
    // about 0.2 s short of its next turn, and the 0.4 s after that ends about 0.2 s past it.
    StepSeconds(wait - 1.2);
    EXPECT_EQ(Battle().unitCnt[0], 1);
    StepSeconds(0.4);
    EXPECT_EQ(Battle().unitCnt[0], 2);
}

TEST_F(GameModeTest, NoSoldierSpawnsWithoutLevelsAndATypeStopsAtTenLiveOnes) {
    EnterBattle(0, enumDifficulty::easy);
    for (CPlayerUnit& type : CCommon::unit) type.level = 0;
    StepSeconds(2);
    EXPECT_TRUE(Soldiers().empty());

    CCommon::unit[0].level = 1;
    CCommon::unit[0].spawnTime = 0;
    // The live count is set by hand instead of spawning ten soldiers. Type 0 has a level and no
    // spawn time left, so nothing but the cap can hold it back.
    Battle().unitCnt[0] = 10;
    StepSeconds(0.4);
    EXPECT_TRUE(Soldiers().empty());
    EXPECT_EQ(Battle().unitCnt[0], 10);
    EXPECT_GT(CCommon::unit[0].spawnTime, 0);  // the type's turn was used all the same
}

TEST_F(GameModeTest, AReachedFloorUnlocksNextFrameWithMonstersAtItsLevel) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    Step();
    // ReachedFloor() hands out a reference, and writing to it opens nothing by itself: the floor
    // opens in the next frame. A jump from 1 to 3 leaves floor 2 locked.
    CGameMode::ReachedFloor() = 3;
    EXPECT_FALSE(mode.GetFloorData(3).isUnlocked());
    Step();
    ASSERT_TRUE(mode.GetFloorData(3).isUnlocked());
    EXPECT_FALSE(mode.GetFloorData(2).isUnlocked());  // only the reached floor opens
    EXPECT_FALSE(mode.GetFloorData(3).unlockObj->ActiveSelf());

    // Floor 3 of tower 0 on easy is softened to 70 %; floor 6 has the full strength.
    for (GameObject* object : mode.GetFloorData(3).GetMonster()) {
        const auto* monster = object->GetComponent<CUnitMonster>();
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->curFloor, 3);
        EXPECT_EQ(monster->level, 3);
        // Floor 6 below shows the full strength: 10 power, 1 armor and 30 HP per level. At level 3
        // that would be 30, 3 and 90, and 70 % of these is 21, 2.1 and 63.
        EXPECT_EQ(monster->power, Decimal::Parse("21.0"));
        EXPECT_EQ(monster->armor, Decimal::Parse("2.1"));
        EXPECT_EQ(monster->maxHP, 63);
        EXPECT_FLOAT_EQ(object->Position().y, 2 * 1.9f - 4.75f);
        EXPECT_LE(std::fabs(object->Position().x), 2.24f);
    }
    CGameMode::ReachedFloor() = 6;
    Step();
    for (GameObject* object : mode.GetFloorData(6).GetMonster()) {
        const auto* monster = object->GetComponent<CUnitMonster>();
        EXPECT_EQ(monster->power, 60);
        EXPECT_EQ(monster->armor, 6);
        EXPECT_EQ(monster->maxHP, 180);
    }
}

TEST_F(GameModeTest, SealingSealsTwentyMoreFloorsRemovesTheirMonstersAndSaves) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    for (int f = 1; f <= 25; ++f) mode.GetFloorData(f).Unlock(false);
    // Copied before the seal, because GetMonster() is empty afterwards while the objects must
    // still be checked as inactive.
    std::vector<GameObject*> sealedMonsters = mode.GetFloorData(20).GetMonster();
    // With the old file gone, its return after the call shows that Seal itself saved.
    std::filesystem::remove(PrefsFile());

    mode.Seal();
    EXPECT_EQ(CGameMode::SealedFloor(), 20);
    for (int f = 1; f <= 20; ++f) {
        SCOPED_TRACE(f);
        const CFloor& floor = mode.GetFloorData(f);
        EXPECT_TRUE(floor.isSealed());
        EXPECT_TRUE(floor.GetMonster().empty());
        EXPECT_TRUE(floor.sealObj->ActiveSelf());
        EXPECT_FALSE(floor.unlockObj->ActiveSelf());
    }
    for (GameObject* monster : sealedMonsters) EXPECT_FALSE(monster->ActiveSelf());
    EXPECT_FALSE(mode.GetFloorData(21).isSealed());
    EXPECT_EQ(mode.GetFloorData(21).GetMonster().size(), 7u);
    EXPECT_TRUE(std::filesystem::exists(PrefsFile()));

    // A sealed floor neither respawns nor opens again.
    StepSeconds(6);
    EXPECT_TRUE(mode.GetFloorData(20).GetMonster().empty());
}

// The sealed count becomes 10 + 20 = 30 and is not cut to the tower's 20 floors. Code that walks
// up to SealedFloor() must therefore mind the top floor itself, as GetFloorData throws beyond it.
TEST_F(GameModeTest, SealingPastTheTopFloorStopsAtTheTower) {
    CGameMode& mode = EnterBattle(7, enumDifficulty::easy, 10);  // 20 floors
    mode.Seal();
    EXPECT_EQ(CGameMode::SealedFloor(), 30);
    EXPECT_TRUE(mode.GetFloorData(20).isSealed());
}

TEST_F(GameModeTest, TheBossTowerClockRunsOnRealTimeAndFailsOnce) {
    EnterBattle(7, enumDifficulty::easy);
    EXPECT_FLOAT_EQ(CCommon::bossTowerTimeLimit, CCommon::curTowerData->timeLimit);
    ResultRequests& results = WatchResultScreen();
    CCommon::bossTowerTimeLimit = 1;
    CCommon::boostSpeedTime = 1000;
    CCommon::boostSpeedTimeMulti = 3;
    // The boost triples game time, on which a limit of 1 s would run out after about 10 frames. On
    // real time, 29 frames of a thirtieth of a second stay just short of it and two more pass it.
    Step(29);
    EXPECT_FLOAT_EQ(GetWorld().Time().TimeScale(), 3);
    EXPECT_FALSE(CCommon::isFail);
    Step(2);
    EXPECT_TRUE(CCommon::isFail);
    EXPECT_EQ(results.count, 1);
    const std::vector<std::string> lines = Log::All();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GAME OVER! - Boss Tower 时间限制"), 1);
    Step(30);
    EXPECT_EQ(results.count, 1);
}

TEST_F(GameModeTest, OrdinaryTowersHaveNoClock) {
    EnterBattle(0, enumDifficulty::hard);
    // -1 stands for no limit and must stay exactly that; a clock that counted it down would change
    // the value or fail the battle.
    EXPECT_EQ(CCommon::bossTowerTimeLimit, -1);
    StepSeconds(2);
    EXPECT_EQ(CCommon::bossTowerTimeLimit, -1);
    EXPECT_FALSE(CCommon::isFail);
}

TEST_F(GameModeTest, AClearFreezesTheGameAndAHighManualSpeedIsLeftAlone) {
    EnterBattle(0, enumDifficulty::easy);
    // A speed of 8 survives the frame, whereas 4 is set back to 1 because no boost is running.
    GetWorld().Time().SetTimeScale(8);
    Step();
    EXPECT_FLOAT_EQ(GetWorld().Time().TimeScale(), 8);
    GetWorld().Time().SetTimeScale(4);
    Step();
    EXPECT_FLOAT_EQ(GetWorld().Time().TimeScale(), 1);

    CCommon::isClear = true;
    Step();
    EXPECT_FLOAT_EQ(GetWorld().Time().TimeScale(), 0);
    // At scale zero frames still run but game time stands still, so the time is compared for exact
    // equality and no soldier may join during the 60 frames.
    const double frozenAt = GetWorld().Time().TimeSinceStart();
    const auto soldiers = Count("Player");
    Step(60);
    EXPECT_EQ(GetWorld().Time().TimeSinceStart(), frozenAt);
    EXPECT_EQ(Count("Player"), soldiers);
}

TEST_F(GameModeTest, ThePlayerIndexListsLiveUnitsByFloorOnceASecond) {
    EnterBattle(0, enumDifficulty::easy);
    Step();
    // This refers to the live index, so the checks below see it rebuilt. After half a second more
    // soldiers are out but the index still holds the first one; the rebuild at one second finds
    // five.
    const auto& index = Battle().FloorPlayers();
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index.at(1).size(), 1u);  // the first soldier, indexed at once
    StepSeconds(0.5);
    EXPECT_EQ(index.at(1).size(), 1u);
    StepSeconds(0.5);
    EXPECT_EQ(index.at(1).size(), 5u);
}

TEST_F(GameModeTest, TheFairyComesWhenItsTimerRunsOutAndHangsOnTheNearCamera) {
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    // Ten frames are about a third of a second, so the timer runs out after 0.1 s and a new delay
    // of at least 60 is set. That delay has itself run for about 0.2 s by the check, hence the
    // margin.
    mode.fairyTime = 0.1f;
    Step(10);
    GameObject* fairy = GetWorld().Find("ModeControl/GameMode/NearestCamera/Fairy_Prefab(Clone)");
    ASSERT_NE(fairy, nullptr);
    EXPECT_GE(mode.fairyTime, 60 - 0.2f);
    EXPECT_LE(mode.fairyTime, 300);
}

TEST_F(GameModeTest, ClosingTearsTheBattleDownCollectsTheCoinsAndSubmitsTheScore) {
    int submitted = -1;
    GameCenterLink::summitScore = [&](int score) { submitted = score; };
    CGameMode& mode = EnterBattle(0, enumDifficulty::easy);
    StepSeconds(1);
    ASSERT_GT(Count("Player"), 0u);
    ASSERT_GT(Count("Monster"), 0u);
    // The ObjectRef tests false once its object is gone. That is checked one frame after the
    // close, while the counts by tag must be zero at once.
    const ObjectRef background = mode.GetFloorData(1).floorObj;
    CGameMode::ReachedFloor() = 5;

    // Switching modes closes the battle. Its contents are torn down but the mode object outlives
    // them, so `mode` may still be read below.
    CModeControl::instance->Set("MinimapMode");
    const std::vector<std::string> lines = Log::All();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "gamemode_close~"), lines.end());
    EXPECT_TRUE(mode.floorList.empty());
    EXPECT_EQ(Count("Player"), 0u);
    EXPECT_EQ(Count("Monster"), 0u);
    EXPECT_EQ(Count("Gold"), 0u);
    EXPECT_EQ(submitted, 10);
    EXPECT_EQ(Battle().HeroObject(), nullptr);
    Step();
    EXPECT_FALSE(background);
    EXPECT_FALSE(mode.groundObj);
    EXPECT_FALSE(mode.skyManagerObj);

    // The tasks stopped with the mode.
    StepSeconds(2);
    EXPECT_EQ(Count("Player"), 0u);
}

TEST_F(GameModeTest, PausingSavesProgress) {
    EnterBattle(0, enumDifficulty::easy);
    std::filesystem::remove(PrefsFile());
    CGameMode::instance->Pause(false);
    EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
}

TEST_F(GameModeTest, AchievementsForTheInfinityTowerAndBossTowers) {
    std::vector<std::string> unlocked;
    // The whole list is compared at the end, so an achievement reported twice or in another order
    // fails the test too.
    GameCenterLink::unlockAchievement = [&](std::string_view id) { unlocked.emplace_back(id); };
    EnterBattle(6, enumDifficulty::normal);
    CModeControl::instance->Set("MinimapMode");
    EnterBattle(8, enumDifficulty::easy);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"infinity_tower", "bosstower"}));
}

}  // namespace
}  // namespace gs::test
