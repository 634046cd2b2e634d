// The hero in the real battle: placed by a tap it fights, gains experience and levels up, falls,
// leaves a tomb and returns after its cool-down; the refusals of a placement; swapping the hero;
// the move off a sealed floor.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "battle/CTomb.h"
#include "battle/HeroBattleScene.h"

namespace gs::test {
namespace {

class HeroBattle : public HeroBattleScene {
  protected:
    // Whether the battle HUD shows the notice object of that name.
    bool NoticeShown(std::string_view name) {
        // Hidden notices must be found as well, hence the search through inactive objects.
        // ActiveInHierarchy then also demands that the parents are active.
        const GameObject* notice = GetWorld().Find(name, FindMode::IncludeInactive);
        return notice != nullptr && notice->ActiveInHierarchy();
    }
    // Other tombs share the "Tomb" tag, so the hero's are picked out by the name prefix.
    std::vector<CTomb*> HeroTombs() {
        std::vector<CTomb*> tombs;
        for (GameObject* object : GetWorld().FindObjectsWithTag("Tomb")) {
            if (object->Name().starts_with("tomb_hero"))
                tombs.push_back(object->GetComponent<CTomb>());
        }
        return tombs;
    }
};

TEST_F(HeroBattle, APlacedHeroFightsLevelsUpFallsLeavesATombAndReturnsAfterItsCoolDown) {
    EnterBattle(0, enumDifficulty::easy);
    CPlayerHero& knight = OwnHero(0, 11);
    knight.curExp = knight.maxExp - Decimal::Parse("0.005");  // the next kill levels it up
    Step(1);
    Tap(FloorPoint(1, -1));
    CUnitHero* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->curFloor, 1);
    // heroID counts from 1 while the hero list counts from 0. The unitIdx of -1 keeps the hero
    // apart from the soldier types, which start at 0.
    EXPECT_EQ(hero->heroID, 1);
    EXPECT_EQ(hero->unitIdx, -1);
    EXPECT_EQ(hero->curHP, knight.unitData.maxHP);
    EXPECT_NEAR(hero->position.x, -1, 0.05f);
    EXPECT_FLOAT_EQ(CCommon::jumpCoolTime, 5);

    // Waits for the kill that brings the level, for at most 60 s of 30 frames, so a hero that
    // never kills fails the next check instead of hanging the test.
    for (int frame = 0; frame < 60 * 30 && knight.unitData.level == Decimal(11); ++frame) Step(1);
    ASSERT_EQ(knight.unitData.level, Decimal(12));
    EXPECT_EQ(hero->level, Decimal(12));
    EXPECT_EQ(hero->damageData.from.Get(), &hero->Owner());  // it has struck in person

    KillHero();
    // The hero leaves the battle at once on death, but its object is checked as inactive only
    // after a further second.
    EXPECT_EQ(Hero(), nullptr);
    EXPECT_EQ(knight.coolTime, hooks.TicksIn(20));
    EXPECT_TRUE(NoticeShown("HeroDieEffect"));
    EXPECT_FALSE(NoticeShown("ArtifactReviveEffect"));
    StepSeconds(1);
    EXPECT_FALSE(hero->Owner().ActiveSelf());
    const std::vector<CTomb*> tombs = HeroTombs();
    ASSERT_EQ(tombs.size(), 1u);
    EXPECT_EQ(tombs[0]->unitIdx, -1);
    EXPECT_EQ(tombs[0]->floor, 1);

    StepSeconds(5);  // the jump cool-down is over, the death cool-down is not
    // Two clocks are at work: stepping frames runs down the jump cool-down, while the death
    // cool-down follows the tick clock held by the hooks. Here 6 of its 20 s have passed, so the
    // tap is refused; 15 more make 21 and the next tap succeeds.
    hooks.AdvanceSeconds(6);
    Tap(FloorPoint(1, 0.5f));
    EXPECT_EQ(Hero(), nullptr);
    EXPECT_TRUE(Logged("사망 쿨타임"));

    hooks.AdvanceSeconds(15);
    Tap(FloorPoint(1, 0.5f));
    ASSERT_NE(Hero(), nullptr);
    EXPECT_NEAR(Hero()->position.x, 0.5f, 0.05f);
    EXPECT_EQ(Hero()->curHP, Hero()->maxHP);
    EXPECT_EQ(Hero()->maxHP, knight.unitData.maxHP);
}

TEST_F(HeroBattle, AHeroSparedByTheRevivalArtifactMayReturnAtOnce) {
    EnterBattle(0, enumDifficulty::easy);
    OwnHero(0, 30);
    CCommon::passiveSkillCodeValue["hero_revival"] = Decimal(100);
    Step(1);
    Tap(FloorPoint(1, 0));
    KillHero();
    EXPECT_TRUE(NoticeShown("ArtifactReviveEffect"));
    EXPECT_FALSE(NoticeShown("HeroDieEffect"));
    // The tick clock is not advanced, so a death cool-down, had one been set, would still refuse
    // the tap below.
    StepSeconds(6);  // the jump cool-down only
    Tap(FloorPoint(1, 1));
    EXPECT_NE(Hero(), nullptr);
}

TEST_F(HeroBattle, ASecondPlacementWithinFiveSecondsWaitsForTheJumpCoolDownUnlessTheJumpSkillRuns) {
    EnterBattle(0, enumDifficulty::easy);
    OpenFloorsTo(2);
    CGameMode& mode = *CGameMode::instance;
    mode.SetHero(1, {0, 0});
    StepSeconds(1);
    const float left = CCommon::jumpCoolTime;
    ASSERT_GT(left, 0);
    mode.SetHero(2, {0, 0});
    EXPECT_TRUE(Logged("영웅 점프 쿨타임 "));
    EXPECT_EQ(Hero()->curFloor, 1);
    EXPECT_FLOAT_EQ(CCommon::jumpCoolTime, left);  // not restarted by the refusal

    CPlayerHero& knight = CCommon::hero[0];
    knight.skillLevel[2] = 1;  // slot 2 of the knight: "hero_jump"
    knight.skillActiveTime[2] = 20;
    // The skill's level and active time were written by hand, so the values derived from them have
    // to be computed again before the placement.
    CCommon::CalcActiveSkillCodeValue();
    mode.SetHero(2, {0.25f, 0});
    EXPECT_EQ(Hero()->curFloor, 2);
    EXPECT_FLOAT_EQ(Hero()->position.x, 0.25f);
    // The skill lets the placement through, but an accepted placement still restarts the five
    // seconds.
    EXPECT_FLOAT_EQ(CCommon::jumpCoolTime, 5);
}

TEST_F(HeroBattle, APlacementOnTheHerosOwnFloorIsRefusedWithoutAJumpCoolDown) {
    EnterBattle(0, enumDifficulty::easy);
    CGameMode& mode = *CGameMode::instance;
    mode.SetHero(1, {-1, 0});
    // Six seconds outlast the jump cool-down, so the refusal below can come only from the floor
    // being the same.
    StepSeconds(6);
    ASSERT_LE(CCommon::jumpCoolTime, 0);
    const float x = Hero()->position.x;
    Log::Clear();
    mode.SetHero(1, {1, 0});
    EXPECT_TRUE(Logged("같은 층!"));
    EXPECT_LE(CCommon::jumpCoolTime, 0);
    EXPECT_FLOAT_EQ(Hero()->position.x, x);
}

TEST_F(HeroBattle, SelectingAnotherHeroWhileTheHeroIsDownChangesNothingUntilTheNextTap) {
    EnterBattle(0, enumDifficulty::easy);
    OwnHero(1);
    CGameMode& mode = *CGameMode::instance;
    Step(1);
    Tap(FloorPoint(1, 0));
    GameObject& knight = Hero()->Owner();
    KillHero();
    // The selection and the hero in battle are separate indices: curHeroIdx stays 0 until the next
    // placement takes the selection over.
    CCommon::curSelectedHeroIndex = 1;
    mode.ChangeHero();
    EXPECT_EQ(Hero(), nullptr);
    EXPECT_EQ(CCommon::curHeroIdx, 0);

    // Only the jump cool-down is waited out. The knight's death cool-down still runs on the held
    // tick clock, and it does not hold back the other hero.
    StepSeconds(6);
    Tap(FloorPoint(1, 1));
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->heroID, 2);
    EXPECT_EQ(CCommon::curHeroIdx, 1);
    EXPECT_NE(&Hero()->Owner(), &knight);
}

TEST_F(HeroBattle, ChangingTheHeroSwapsItInPlaceWithoutAnyCoolDown) {
    EnterBattle(0, enumDifficulty::easy);
    OpenFloorsTo(2);
    OwnHero(5);
    CGameMode& mode = *CGameMode::instance;
    mode.SetHero(2, {0.5f, 0});
    Step(10);
    GameObject& knight = Hero()->Owner();
    // Position and jump cool-down are noted before the swap, since the new hero must take over
    // both unchanged. Its health is not carried over: it starts at its own maximum.
    const Vec3 at = Hero()->position;
    const float jump = CCommon::jumpCoolTime;
    CCommon::curSelectedHeroIndex = 5;
    mode.ChangeHero();
    ASSERT_NE(Hero(), nullptr);
    EXPECT_FALSE(knight.ActiveSelf());
    EXPECT_EQ(Hero()->heroID, 6);
    EXPECT_EQ(CCommon::curHeroIdx, 5);
    EXPECT_EQ(Hero()->curFloor, 2);
    EXPECT_EQ(Hero()->position, at);
    EXPECT_EQ(Hero()->curHP, CCommon::hero[5].unitData.maxHP);
    EXPECT_FLOAT_EQ(CCommon::jumpCoolTime, jump);
    EXPECT_TRUE(CCommon::hero[5].coolTime.IsZero());

    mode.ChangeHero();  // the selection is the hero in battle already
    EXPECT_EQ(Hero()->heroID, 6);
}

TEST_F(HeroBattle, SealingTheFloorUnderTheHeroSendsItToTheFirstOpenFloor) {
    EnterBattle(0, enumDifficulty::easy);
    OpenFloorsTo(21);
    CGameMode& mode = *CGameMode::instance;
    mode.SetHero(3, {0, 0});
    Step(1);
    mode.Seal();  // floors 1-20; the jump cool-down still runs, so the move waits for it
    Step(1);
    EXPECT_EQ(Hero()->curFloor, 3);
    int frames = 0;
    // Six seconds leave room for the five of the cool-down, and the loop also ends if the hero
    // disappears. More than 4 * 30 = 120 frames must pass, which rules out a move made soon after
    // the seal.
    for (; frames < 6 * 30 && Hero() != nullptr && Hero()->curFloor == 3; ++frames) Step(1);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->curFloor, 21);
    EXPECT_GT(frames, 4 * 30);  // it waited for the jump cool-down
    // The object's height is checked one frame after curFloor has changed.
    Step(1);
    EXPECT_FLOAT_EQ(Hero()->Owner().Position().y, CUnitPlayer::FloorLineY(21));
}

}  // namespace
}  // namespace gs::test
