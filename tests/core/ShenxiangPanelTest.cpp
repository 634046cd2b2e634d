/*
 * Tests the offering panel: gems go in, blessing points rise, and a roll against a chance decides
 * whether one statue gains a level. The fixture builds a world with one panel on top of the
 * economy state, and tests call GongFeng directly or step the world to run the effect. Results
 * show up in three places: the panel's fields, the CCommon totals and PlayerPrefs. Random outcomes
 * are made predictable by probing a separate generator with a seed, then seeding the game's stream
 * with the same value just before the offering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/CCommon.h"
#include "core/EconomyTestSupport.h"
#include "core/ShenxiangPanel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/util/Random.h"

namespace gs::test {
namespace {

// RunSeconds turns seconds into fixed steps at this rate, so it has to match the world's step
// length.
constexpr int kFramesPerSecond = 30;

// Summing the levels lets a test see that exactly one level was gained without knowing which
// statue was drawn.
int StatueLevelSum() {
    int sum = 0;
    for (int number = 1; number <= ShenxiangPanel::kStatueCount; ++number) {
        sum += ShenxiangPanel::StatueLevel(number);
    }
    return sum;
}

// What the game's random stream will give the next offering: the roll out of 1000 and the statue.
struct Draw {
    int roll;
    int statue;
};
// Draws in the same order as the offering, roll first and statue second; swapping them would
// predict other values. The probe is its own generator, so the game's stream does not move. Adding
// 1 turns 0 to 6 into statue numbers 1 to 7, so statue 8 is not drawn.
Draw NextDraw(uint64_t seed) {
    Random probe(seed);
    const int roll = probe.Range(0, 1000);
    return {roll, probe.Range(0, 7) + 1};
}

// A seed whose roll lies below (or at or above) `points`.
uint64_t SeedWithRoll(bool below, float points) {
    // Tries seeds from 1 upwards and ends only on a match, so `points` must leave some rolls on
    // the wanted side: below 0, for instance, there are none.
    for (uint64_t seed = 1;; ++seed) {
        if ((static_cast<float>(NextDraw(seed).roll) < points) == below) return seed;
    }
}

class ShenxiangPanelTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The points must be stored before the panel is made, because it reads them when it
        // starts.
        PlayerPrefs::SetInt("ZHUFUZHI", 0);
        world_ = &MakeWorld();
        MakePanel();
    }

    // Also replaces the panel SetUp made, so that a test can change the stored values and start
    // again from them. The step runs the world once after the old object is destroyed and before
    // the new one exists.
    void MakePanel() {
        if (object_ != nullptr) {
            world_->Destroy(*object_);
            world_->StepFixed();
        }
        object_ = &world_->CreateObject("ShenxiangPanel");
        panel_ = &object_->AddComponent<ShenxiangPanel>();
    }

    void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest step; a product just under a whole number would
        // otherwise lose a frame. 0.9 s gives 27 steps.
        world_->StepFixed(static_cast<int>(seconds * kFramesPerSecond + 0.5));
    }

    World* world_ = nullptr;
    GameObject* object_ = nullptr;
    ShenxiangPanel* panel_ = nullptr;
};

// The rows fit 2 + points / 100 (at most 200) + 1 per full 100 gems + 350 while no statue has a
// level. For 12345 points and 250 gems that is 2 + 123.45 + 2 + 350 = 477.45.
TEST(ShenxiangChanceTest, RollPointsOutOfAThousand) {
    struct Case {
        int points, gem;
        bool noStatueYet;
        float chance;
    };
    const Case cases[] = {
        {100, 100, true, 354},  // first offering of 100 gems
        {100, 100, false, 4},
        {0, 50, false, 2},  // under 100 gems adds nothing for size
        {12345, 250, true, 477.45f},
        {20000, 1000, false, 212},  // the points bonus is full at 20000
        {500000, 99, false, 202},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        EXPECT_NEAR(ShenxiangPanel::RaiseChance(c.points, c.gem, c.noStatueYet), c.chance, 1e-3);
    }
}

TEST_F(ShenxiangPanelTest, OfferingRaisesAStatueExactlyWhenTheRollIsBelowTheChance) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        CCommon::ResetState();
        CCommon::SetDefault();
        CCommon::curGem = 1000;
        // Even seeds start with a statue already raised, odd seeds with none, so both forms of the
        // chance are exercised.
        CCommon::shenxiang5LV = seed % 2 == 0 ? 1 : 0;
        panel_->zhufuzhi = static_cast<int>(seed) * 900;
        const int levelsBefore = StatueLevelSum();
        const Draw draw = NextDraw(seed);
        // The points of this offering count towards its own chance. Seed 1 has 900 + 300 = 1200
        // points and no statue: 2 + 12 + 3 + 350 = 367.
        const float chance =
            ShenxiangPanel::RaiseChance(panel_->zhufuzhi + 300, 300, levelsBefore == 0);
        const int drawnBefore = ShenxiangPanel::StatueLevel(draw.statue);

        Random::Game().Seed(seed);
        // The previous round's offering left the effect showing, and GongFeng refuses while it
        // does.
        panel_->effShown = false;
        panel_->GongFeng(300);

        EXPECT_EQ(CCommon::curGem, 700);
        // The comparison is strict: a roll equal to the chance raises nothing.
        const bool raised = chance > static_cast<float>(draw.roll);
        EXPECT_EQ(StatueLevelSum(), levelsBefore + (raised ? 1 : 0));
        if (raised) {
            // Together with the sum growing by one, this shows that the drawn statue rose and no
            // other level changed overall.
            EXPECT_EQ(ShenxiangPanel::StatueLevel(draw.statue), drawnBefore + 1);
        }
    }
}

TEST_F(ShenxiangPanelTest, FirstOfferingWithALuckyRollRaisesAndSavesEverything) {
    CCommon::curGem = 150;
    // 354 is the chance for 100 points, 100 gems and no statue yet.
    Random::Game().Seed(SeedWithRoll(true, 354));
    panel_->GongFeng(100);
    EXPECT_EQ(CCommon::curGem, 50);
    EXPECT_EQ(panel_->zhufuzhi, 100);
    EXPECT_EQ(panel_->zhufuNumText, "100");
    EXPECT_EQ(StatueLevelSum(), 1);
    EXPECT_EQ(
        std::count(panel_->shenxiangAddTextList.begin(), panel_->shenxiangAddTextList.end(), "?"),
        6);
    // The default of -1 tells a key that was not written from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("GEM_TOTAL", -1), 50);
    EXPECT_EQ(PlayerPrefs::GetInt("ZHUFUZHI", -1), 100);
    int savedLevels = 0;
    for (int number = 1; number <= 7; ++number) {
        // A missing key would subtract 1, so a sum of 1 also shows that the six statues still at
        // level 0 were stored.
        savedLevels += PlayerPrefs::GetInt("SHEN_XIANG_" + std::to_string(number), -1);
    }
    EXPECT_EQ(savedLevels, 1);
}

TEST_F(ShenxiangPanelTest, AnOfferingThatRaisesNothingIsSavedToo) {
    CCommon::curGem = 100;
    Random::Game().Seed(SeedWithRoll(false, 354));
    panel_->GongFeng(100);
    EXPECT_EQ(StatueLevelSum(), 0);
    EXPECT_EQ(CCommon::curGem, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GEM_TOTAL", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ZHUFUZHI", -1), 100);

    // Wiping the memory first means the 0 gems seen after Load come from the store.
    CCommon::ResetState();
    CCommon::SetDefault();
    CCommon::Load();
    EXPECT_EQ(CCommon::curGem, 0);
}

TEST_F(ShenxiangPanelTest, RaisedStatuesApplyToStatsAtOnce) {
    CCommon::shenxiang4LV = 50;  // hero armour +50 %, not yet derived
    const Decimal armourBefore = CCommon::hero[0].unitData.armor;
    CCommon::curGem = 100;
    // A statue already has levels, so the 350 bonus is gone and the chance is 2 + 1 + 1 = 4.
    Random::Game().Seed(SeedWithRoll(true, 4));
    panel_->GongFeng(100);
    ASSERT_EQ(StatueLevelSum(), 51);
    // At least 1.5 times, not exactly, because the draw may land on statue 4 itself and make it 51
    // levels.
    EXPECT_GE(CCommon::hero[0].unitData.armor, armourBefore * Decimal::Parse("1.5"));
}

TEST_F(ShenxiangPanelTest, OfferingsThatCannotBeMadeTakeNothing) {
    struct Case {
        const char* name;
        int gems;
        int offer;
        bool effectShowing;
    };
    const Case cases[] = {
        {"nothing offered", 500, 0, false},
        {"a negative offering", 500, -100, false},
        {"more than the gems held", 99, 100, false},
        {"no gems at all", 0, 0, false},
        {"the last offering's effect still shows", 500, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCommon::curGem = c.gems;
        panel_->effShown = c.effectShowing;
        panel_->GongFeng(c.offer);
        EXPECT_EQ(CCommon::curGem, c.gems);
        EXPECT_EQ(panel_->zhufuzhi, 0);
        EXPECT_EQ(StatueLevelSum(), 0);
        // No save record may appear, so a refused offering does not save either.
        EXPECT_FALSE(PlayerPrefs::HasKey("save04"));
    }
}

TEST_F(ShenxiangPanelTest, EffectShowsASayingAfterASecondAndEndsThreeTenthsLater) {
    CCommon::curGem = 1000;
    panel_->GongFeng(100);
    EXPECT_TRUE(panel_->effShown);
    // The checks fall on either side of the two moments: nothing at 0.9 s, the saying at 1.1 s,
    // the effect over at 1.4 s.
    RunSeconds(0.9);
    EXPECT_TRUE(panel_->shenxiangSayText.empty());
    panel_->GongFeng(100);  // refused while the effect shows
    EXPECT_EQ(CCommon::curGem, 900);

    RunSeconds(0.2);
    EXPECT_NE(
        std::find(panel_->niceSayList.begin(), panel_->niceSayList.end(), panel_->shenxiangSayText),
        panel_->niceSayList.end());
    EXPECT_TRUE(panel_->effShown);
    RunSeconds(0.3);
    EXPECT_FALSE(panel_->effShown);
    EXPECT_FALSE(panel_->shenxiangSayText.empty());  // the saying stays

    // The effect is the panel's own animation and ends even while the game clock stands still.
    world_->Time().SetTimeScale(0);
    panel_->GongFeng(100);
    EXPECT_EQ(CCommon::curGem, 800);
    RunSeconds(1.5);
    EXPECT_FALSE(panel_->effShown);
}

TEST_F(ShenxiangPanelTest, StartsFromTheStoredPointsAndTheSevenSayings) {
    PlayerPrefs::SetInt("ZHUFUZHI", 4200);
    // The panel from SetUp has already read 0 points, so a new one is needed to pick up 4200.
    MakePanel();
    EXPECT_EQ(ShenxiangPanel::instance, panel_);
    EXPECT_EQ(panel_->zhufuzhi, 4200);
    EXPECT_EQ(panel_->zhufuNumText, "4200");
    ASSERT_EQ(panel_->niceSayList.size(), 7u);
    EXPECT_EQ(panel_->niceSayList.front(), "Your offering pleases me");
    EXPECT_EQ(panel_->niceSayList.back(), "The power gathers");
    EXPECT_FALSE(panel_->effShown);
    EXPECT_TRUE(panel_->shenxiangSayText.empty());
}

// A statue at level 0 is labelled "?", the others with their level as a percentage. The list has
// seven entries, so statue 8's level has no place in it.
TEST_F(ShenxiangPanelTest, LabelsShowEachStatuesBonusAndClosingGivesTheInputBack) {
    CCommon::shenxiang1LV = 3;
    CCommon::shenxiang7LV = 12;
    CCommon::shenxiang8LV = 9;  // never shown
    int inputsRestored = 0;
    panel_->onClose = [&] { ++inputsRestored; };
    panel_->OpenPanel();
    EXPECT_TRUE(panel_->panelShown);
    const std::array<std::string, 7> expected = {"Offline earnings +3%", "?", "?", "?", "?", "?",
                                                 "Gold per kill +12%"};
    EXPECT_EQ(panel_->shenxiangAddTextList, expected);
    panel_->OnClose();
    EXPECT_FALSE(panel_->panelShown);
    EXPECT_EQ(inputsRestored, 1);
}

TEST_F(ShenxiangPanelTest, StatueNumbersRunOneToEight) {
    // StatueLevel returns a reference, so assigning through it writes the CCommon field itself.
    ShenxiangPanel::StatueLevel(8) = 2;
    EXPECT_EQ(CCommon::shenxiang8LV, 2);
    EXPECT_THROW(ShenxiangPanel::StatueLevel(0), std::out_of_range);
    EXPECT_THROW(ShenxiangPanel::StatueLevel(9), std::out_of_range);
}

}  // namespace
}  // namespace gs::test
