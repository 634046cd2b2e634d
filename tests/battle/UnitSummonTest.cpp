// Summoned helpers: one per 0.6 s for the summon's count, with the summoner's stats scaled, on
// its floor and at its place; a new genie summon dismisses the genies of the last one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/UnitTestWorld.h"
#include "engine/util/Log.h"

namespace gs::test {
namespace {

// Checks that a summon request is worked off over time: Summon takes a template path, a count and
// a stat factor, and the helpers then arrive one by one as frames are stepped. The summoner keeps
// them in two lists, summonWisp and summonJinny, chosen by the template. Entries can outlive their
// units, so list size and living helpers are counted separately.
constexpr const char* kWisp = "Prefabs/Player/wisp";
constexpr const char* kJinny = "Prefabs/Player/jinny";

class Summon : public UnitTestWorld {
  protected:
    // Speed 0 keeps the hero at x = 0.5, a place away from the floor's entry, so a helper standing
    // there must have been placed at the summoner.
    CUnitPlayer& Summoner() {
        CUnitPlayer& hero =
            MakeSoldier(3, {.level = 5, .power = 50, .armor = 10, .maxHP = 200, .moveSpeed = 0});
        hero.isHero = true;
        hero.SetPosition({0.5f, hero.position.y, 0});
        return hero;
    }
    static size_t Living(const std::vector<ComponentRef<CUnitPlayer>>& summons) {
        return static_cast<size_t>(
            std::count_if(summons.begin(), summons.end(), [](const auto& unit) {
                // An empty reference is ruled out first, then units already put away, then those
                // dead but still lying there.
                return unit && unit->Owner().ActiveSelf() && !unit->IsDead();
            }));
    }
};

TEST_F(Summon, BringsOneHelperEveryPointSixSeconds) {
    CUnitPlayer& hero = Summoner();
    Log::Clear();
    hero.Summon(kWisp, 3, Decimal::Parse("1.5"));
    // The first helper comes in the very next frame. 0.6 s is 18 frames, so each further block of
    // 18 brings one more, and the 60 after the third show that the count has ended.
    Step(1);
    EXPECT_EQ(hero.summonWisp.size(), 1u);
    Step(18);
    EXPECT_EQ(hero.summonWisp.size(), 2u);
    Step(18);
    EXPECT_EQ(hero.summonWisp.size(), 3u);
    Step(60);
    EXPECT_EQ(hero.summonWisp.size(), 3u);
    EXPECT_TRUE(hero.summonJinny.empty());

    const std::vector<std::string> log = Log::All();
    EXPECT_EQ(std::count(log.begin(), log.end(), "UpdateSummon"), 3);

    const CUnitPlayer& wisp = *hero.summonWisp.front();
    EXPECT_EQ(wisp.level, 5);
    // Power, armour and life are multiplied by 1.5 (50 to 75, 10 to 15, 200 to 300), while the
    // level is taken over unscaled.
    EXPECT_EQ(wisp.power, 75);
    EXPECT_EQ(wisp.armor, 15);
    EXPECT_EQ(wisp.maxHP, 300);
    EXPECT_EQ(wisp.unitIdx, -1);
    EXPECT_EQ(wisp.curFloor, 3);
    EXPECT_EQ(wisp.Owner().Tag(), NameId("Player"));
}

TEST_F(Summon, HelpersAppearAtTheSummoner) {
    CUnitPlayer& hero = Summoner();
    hero.Summon(kWisp, 1, 1);
    Step(1);
    ASSERT_EQ(hero.summonWisp.size(), 1u);
    EXPECT_FLOAT_EQ(hero.summonWisp.front()->position.x, 0.5f);
    EXPECT_FLOAT_EQ(hero.summonWisp.front()->position.y, hero.position.y);
}

TEST_F(Summon, ANewGenieSummonDismissesTheLastGenies) {
    CUnitPlayer& hero = Summoner();
    hero.Summon(kJinny, 2, Decimal::Parse("0.3"));
    Step(30);
    ASSERT_EQ(Living(hero.summonJinny), 2u);
    // A copy, so the first two genies can still be checked whatever the new summon does to the
    // list.
    const std::vector<ComponentRef<CUnitPlayer>> first = hero.summonJinny;

    hero.Summon(kWisp, 1, 1);  // wisps leave the genies alone
    Step(1);
    EXPECT_EQ(Living(hero.summonJinny), 2u);

    hero.Summon(kJinny, 1, Decimal::Parse("0.3"));
    // The old genies die within the Summon call; their bodies need the frames below to disappear.
    for (const auto& genie : first) EXPECT_TRUE(genie->IsDead());
    Step(6);
    for (const auto& genie : first) EXPECT_FALSE(genie->Owner().ActiveSelf());
    EXPECT_EQ(Living(hero.summonJinny), 1u);
    EXPECT_EQ(Living(hero.summonWisp), 1u);
}

TEST_F(Summon, SummoningEndsWithTheSummoner) {
    CUnitPlayer& hero = Summoner();
    hero.Summon(kWisp, 5, 1);
    Step(1);
    hero.Owner().SetActive(false);
    // The four helpers still due would need 4 x 18 = 72 frames, so 90 would have brought them all.
    Step(90);
    EXPECT_EQ(hero.summonWisp.size(), 1u);
}

}  // namespace
}  // namespace gs::test
