/*
 * Tests CCommon::UseSkill, which starts a hero skill's cool-down and running time and passes the
 * skill on to the installed SkillBattleLink. A recording link stands in for the battle, so tests
 * can compare the hero's timers with what was handed over. The fixture installs that link for each
 * test and takes it out afterwards; refused skills must leave both the timers and the recorder
 * untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CCommon.h"
#include "core/EconomyTestSupport.h"
#include "core/SkillBattleLink.h"
#include "engine/util/Log.h"

namespace gs::test {
namespace {

// Records what the battle is handed.
class FakeBattle : public SkillBattleLink {
  public:
    struct Use {
        int slot;
        int skillId;
        float activeTime;
    };
    std::vector<Use> uses;
    std::vector<std::string> effects;

    // Keeps the skill's id rather than the reference, so the record does not depend on how long
    // the caller's skill data lives.
    void UseSkill(int skillIdx, const CSkillData& skill, float activeTime) override {
        uses.push_back({skillIdx, skill.id, activeTime});
    }
    void PlayEffectAtHero(const std::string& effectPrefab) override {
        effects.push_back(effectPrefab);
    }
};

class SpendSkillTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        SkillBattleLink::Install(battle_);
    }
    void TearDown() override {
        // The link is a member of the fixture, so it has to be taken out before the fixture is
        // destroyed, or the global link would point at a dead object. Tests that already removed
        // it reach this call a second time.
        SkillBattleLink::Uninstall(battle_);
        EconomyTest::TearDown();
    }

    FakeBattle battle_;
};

// Hero 0's slots follow skills 1-5 of the fixture table: slot 1 "rally" (cool-down 60 s, 10 s +
// 1 s per level, effect "FxRally"), slot 2 "pierce" (45 s, 8 s, "FxPierce").
TEST_F(SpendSkillTest, StartsCoolDownAndRunningTimeAndHandsTheSkillToTheBattle) {
    CPlayerHero& hero = CCommon::GetCurHero();
    hero.skillLevel[1] = 3;
    CCommon::UseSkill(1);

    // The cool-down is stored as the tick at which it ends, while skillCoolTimeMax keeps its
    // length in seconds.
    EXPECT_EQ(hero.skillCoolTime[1], Decimal(TicksFromNow(60)));
    EXPECT_FLOAT_EQ(hero.skillCoolTimeMax[1], 60);
    EXPECT_FLOAT_EQ(hero.skillActiveTime[1], 12);  // 10 + 1 x (3 - 1)
    EXPECT_FLOAT_EQ(hero.skillActiveTimeMax[1], 12);
    ASSERT_EQ(battle_.uses.size(), 1u);
    EXPECT_EQ(battle_.uses[0].slot, 1);
    // Slots count from 0 and skill ids from 1, so slot 1 holds skill 2.
    EXPECT_EQ(battle_.uses[0].skillId, 2);
    EXPECT_FLOAT_EQ(battle_.uses[0].activeTime, 12);
    EXPECT_EQ(battle_.effects, std::vector<std::string>{"FxRally"});

    // The active code values are derived from the running skills, so they are calculated before
    // being read. At level 3 the boost has grown by two steps of 5.
    CCommon::CalcActiveSkillCodeValue();
    EXPECT_EQ(CCommon::GetActiveSkillCodeValue("unit_boost"), Decimal(30));  // 20 + 5 x 2
}

TEST_F(SpendSkillTest, PassiveDiscountShortensTheCoolDownButNotItsShownLength) {
    CPlayerHero& hero = CCommon::GetCurHero();
    hero.skillLevel[2] = 1;
    // The discount is a percentage: 20 takes a fifth off the 45 s. The full length stays in
    // skillCoolTimeMax, and the 8 s running time is not shortened.
    CCommon::passiveSkillCodeValue["hero_skillcooltime"] = 20;
    CCommon::UseSkill(2);
    EXPECT_EQ(hero.skillCoolTime[2], Decimal(TicksFromNow(36)));  // 45 x 0.8
    EXPECT_FLOAT_EQ(hero.skillCoolTimeMax[2], 45);
    EXPECT_FLOAT_EQ(hero.skillActiveTime[2], 8);
}

TEST_F(SpendSkillTest, SkillsThatCannotStartChangeNothing) {
    struct Case {
        const char* name;
        int hero;
        int slot;
        const char* log;
    };
    const Case cases[] = {
        {"slot not learned", 0, 1, "等级 0"},
        {"no such slot", 0, 6, "no skill slot 6"},
        {"negative slot", 0, -1, "no skill slot -1"},
        {"slot 5 carries no skill", 0, 5, "hero 0 has no skill in slot 5"},
        {"id names no skill", 1, 0, "hero 1 has no skill in slot 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCommon::ResetState();
        CCommon::SetDefault();
        CCommon::curHeroIdx = c.hero;
        // Existing slots other than 1 get a level, so that the missing skill is what stops them
        // and not level 0. The range test keeps slots 6 and -1 from indexing outside the array.
        if (c.slot >= 0 && c.slot < kHeroSkillSlots && c.slot != 1) {
            CCommon::GetCurHero().skillLevel[static_cast<size_t>(c.slot)] = 2;
        }
        // A copy, not a reference, since UseSkill works on the same hero and the comparison needs
        // the old timers.
        const CPlayerHero before = CCommon::GetCurHero();
        CCommon::UseSkill(c.slot);
        const CPlayerHero& after = CCommon::GetCurHero();
        EXPECT_EQ(after.skillCoolTime, before.skillCoolTime);
        EXPECT_EQ(after.skillActiveTime, before.skillActiveTime);
        // Each case must log exactly one line, so taking the log here also leaves it empty for the
        // next case.
        EXPECT_EQ(Log::Take(), std::vector<std::string>{c.log});
    }
    EXPECT_TRUE(battle_.uses.empty());
    EXPECT_TRUE(battle_.effects.empty());
}

TEST_F(SpendSkillTest, WithoutABattleOnlyTheTimersStart) {
    SkillBattleLink::Uninstall(battle_);
    CPlayerHero& hero = CCommon::GetCurHero();
    hero.skillLevel[4] = 2;
    CCommon::UseSkill(4);  // "fury": 90 s, 5 s + 0.5 s per level
    EXPECT_EQ(hero.skillCoolTime[4], Decimal(TicksFromNow(90)));
    // Level 2 adds one step: 5 + 0.5 x (2 - 1) = 5.5.
    EXPECT_FLOAT_EQ(hero.skillActiveTime[4], 5.5f);
    EXPECT_TRUE(battle_.uses.empty());
}

TEST_F(SpendSkillTest, AnOlderLinkLeavingDoesNotRemoveTheNewOne) {
    FakeBattle newer;
    SkillBattleLink::Install(newer);
    // Uninstall takes effect only for the link that is current, so a battle that ends late cannot
    // disconnect its successor.
    SkillBattleLink::Uninstall(battle_);
    EXPECT_EQ(SkillBattleLink::Current(), &newer);
    // `newer` is a local and must be taken out before it goes out of scope.
    SkillBattleLink::Uninstall(newer);
    EXPECT_EQ(SkillBattleLink::Current(), nullptr);
}

}  // namespace
}  // namespace gs::test
