/*
 * Loads the fixture tables with CDataBase::Init and checks the typed records and the lookups over
 * them. The fixture class makes a private copy of the content and runs Init before each test, so a
 * test only reads the static tables. Expected values repeat what the files under
 * tests/data/fixtures hold, so the two must change together. Lookups by id answer an unknown id
 * with null, while a tower index or monster file name that does not exist throws.
 */
#include <gtest/gtest.h>

#include "data/CDataBase.h"
#include "data/ContentFixture.h"

namespace gs {
namespace {

// GoogleTest builds a new object for each test, so every test gets its own copy of the files and a
// fresh load.
class CDataBaseFixture : public ::testing::Test {
  protected:
    // Members are constructed before SetUp runs, so the content root already points at the copy
    // when Init reads it.
    void SetUp() override { CDataBase::Init(); }
    test::ContentFixture content;
};

TEST_F(CDataBaseFixture, ReadsArtifactsColumnByColumn) {
    ASSERT_EQ(CDataBase::artifact().size(), 2u);
    const CArtifactData& a = CDataBase::artifact()[0];
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(a.iconIdx, 0);
    EXPECT_EQ(a.nameTextCode, "artifactname1");
    EXPECT_EQ(a.descTextCode, "artifactdesc1");
    EXPECT_EQ(a.effectCode, "unit_power");
    EXPECT_FLOAT_EQ(a.value, 2.5f);
    EXPECT_EQ(a.maxLevel, 100);
    EXPECT_EQ(a.unit, "%");
    EXPECT_EQ(a.getStyle, 0);
    // An empty cell is valid for a text column; in a whole-number column it would stop the load.
    EXPECT_EQ(CDataBase::artifact()[1].unit, "");
    EXPECT_EQ(CDataBase::artifact()[1].getStyle, 1);
}

// Decimals are compared as text where the number of digits matters: "1.50" must not come back as
// "1.5". Where only the amount matters, as with the 1000 gold, they are compared by value.
TEST_F(CDataBaseFixture, ReadsTowersWithDecimalsKeepingTheirDigits) {
    ASSERT_EQ(CDataBase::tower().size(), 3u);
    const CTowerData& t = CDataBase::GetTowerByIdx(0);
    EXPECT_EQ(t.idx, 0);
    EXPECT_EQ(t.nameTextCode, "towername1");
    EXPECT_EQ(t.name2TextCode, "towertitle1");
    EXPECT_EQ(t.maxFloor, 100);
    EXPECT_EQ(t.startLevel.ToString(), "1");
    EXPECT_EQ(t.levelInc.ToString(), "1.50");
    EXPECT_EQ(t.levelIncRate.ToString(), "0.10");
    EXPECT_EQ(t.floorPrefabFolderName, "Floor1");
    EXPECT_EQ(t.bossFloorPrefabName, "BossFloor1");
    EXPECT_EQ(t.groundPrefabName, "Ground1");
    EXPECT_EQ(t.skyPrefabName, "Sky1");
    EXPECT_EQ(t.cloudPrefabFolderName, "Cloud1");
    EXPECT_EQ(t.dataFileName, "monster_a");
    EXPECT_EQ(t.bossPrefabName, "boss_1");
    EXPECT_EQ(t.trapPrefabName, "trap_1");
    EXPECT_EQ(t.rewardGem, 50);
    EXPECT_EQ(t.rewardGold, Decimal(1000));
    EXPECT_EQ(t.cleard_rewardGold.ToString(), "200.5");
    EXPECT_EQ(t.cleard_rewardGem, 5);

    // The index counts from 0, so this is the third and last tower, and index 3 below is the first
    // one outside.
    const CTowerData& boss = CDataBase::GetTowerByIdx(2);
    EXPECT_FLOAT_EQ(boss.timeLimit, 300.0f);
    EXPECT_FLOAT_EQ(boss.coolTime, 3600.5f);
    EXPECT_EQ(boss.rewardSkillID, 3);
    EXPECT_EQ(boss.rewardHeroID, 2);
    EXPECT_EQ(boss.rewardArtifactID, 2);
    EXPECT_EQ(CDataBase::GetTowerByIdx(1).maxFloor, 400);
    EXPECT_THROW(CDataBase::GetTowerByIdx(3), std::out_of_range);
    EXPECT_THROW(CDataBase::GetTowerByIdx(-1), std::out_of_range);
}

// The style is the last cell of a hero line, so a carriage return left in place would end up in it
// and spoil the number.
TEST_F(CDataBaseFixture, ReadsHeroesFromAFileWithWindowsLineEnds) {
    ASSERT_EQ(CDataBase::hero().size(), 2u);
    const CHeroData& h = CDataBase::hero()[0];
    EXPECT_EQ(h.id, 1);
    EXPECT_EQ(h.nameTextID, "heroname1");
    EXPECT_EQ(h.iconIndex, 0);
    EXPECT_EQ(h.descTextID, "herodesc1");
    EXPECT_EQ(h.prefabFilename, "hero_1");
    EXPECT_EQ(h.power.ToString(), "10.5");
    EXPECT_EQ(h.armor, Decimal(2));
    EXPECT_EQ(h.hp, Decimal(100));
    EXPECT_FLOAT_EQ(h.moveSpeed, 0.75f);
    EXPECT_EQ(h.gem, 0);
    // Five neighbouring cells form one array. Slots without a skill hold 0.
    EXPECT_EQ(h.skillId, (std::array<int, 5>{101, 102, 103, 0, 0}));
    EXPECT_EQ(h.getStyle, 0);
    EXPECT_EQ(CDataBase::hero()[1].getStyle, 1);
}

// Looks at the second skill because it has both used and empty effect slots. Empty slots keep
// their place, so fx_end stays the fifth entry instead of moving up to the third.
TEST_F(CDataBaseFixture, ReadsSkillsAndSoldierTypes) {
    ASSERT_EQ(CDataBase::skill().size(), 3u);
    const CSkillData& s = CDataBase::skill()[1];
    EXPECT_EQ(s.id, 102);
    EXPECT_EQ(s.nameTextID, "skillname102");
    EXPECT_EQ(s.iconIndex, 5);
    EXPECT_EQ(s.descTextID, "skilldesc102");
    EXPECT_EQ(s.isActive, 1);
    EXPECT_EQ(s.effectCode, "hero_armor");
    EXPECT_EQ(s.value.ToString(), "5.00");
    EXPECT_EQ(s.valueInc.ToString(), "0.25");
    EXPECT_EQ(s.activeTime, Decimal(3));
    EXPECT_EQ(s.activeTimeInc.ToString(), "0.5");
    EXPECT_EQ(s.maxLevel, 10);
    EXPECT_FLOAT_EQ(s.coolTime, 60.5f);
    EXPECT_EQ(s.effectPrefabName,
              (std::array<std::string, 5>{"fx_shield", "fx_hit", "", "", "fx_end"}));

    ASSERT_EQ(CDataBase::unit().size(), 1u);
    const CUnitData& u = CDataBase::unit()[0];
    EXPECT_EQ(u.id, 0);
    EXPECT_EQ(u.nameTextID, "unitname1");
    EXPECT_EQ(u.iconIndex, 0);
    EXPECT_EQ(u.descTextID, "unitdesc1");
    EXPECT_EQ(u.prefabFilename, "unit_0");
    EXPECT_EQ(u.power, Decimal(5));
    EXPECT_EQ(u.armor, Decimal(1));
    EXPECT_EQ(u.hp, Decimal(50));
    EXPECT_FLOAT_EQ(u.moveSpeed, 0.8f);
    EXPECT_EQ(u.unlockPrice, Decimal(100));
    EXPECT_EQ(u.priceStart, Decimal(10));
    EXPECT_EQ(u.priceInc.ToString(), "1.07");
}

// The skill table holds id 101 twice; the maximum level of 20 tells the first record from the
// later one.
TEST_F(CDataBaseFixture, LookupsByIdTakeTheFirstMatch) {
    const CSkillData* rage = CDataBase::GetSkillDataByID(101);
    ASSERT_NE(rage, nullptr);
    EXPECT_EQ(rage->maxLevel, 20);  // not the later record with the same id
    EXPECT_EQ(CDataBase::GetSkillDataByID(999), nullptr);
    ASSERT_NE(CDataBase::GetArtifactDataByID(2), nullptr);
    EXPECT_EQ(CDataBase::GetArtifactDataByID(2)->effectCode, "hero_pierce");
    // Artifact ids start at 1, so 0 finds nothing.
    EXPECT_EQ(CDataBase::GetArtifactDataByID(0), nullptr);
}

// The list name is the text in the tower's dataFileName column, not the tower's index.
TEST_F(CDataBaseFixture, MonsterListsAreKeyedByFileNameAndFilledPerTower) {
    const auto& b = CDataBase::GetMonster("monster_b");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].id, 1);
    EXPECT_EQ(b[0].prefabName, "bat");
    EXPECT_EQ(b[0].startFloor, 1);
    EXPECT_EQ(b[0].endFloor, 400);
    // Towers 0 and 2 both name monster_a: each load appends the file's two records to the one list.
    const auto& a = CDataBase::GetMonster("monster_a");
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[1].prefabName, "goblin");
    EXPECT_EQ(a[3].prefabName, "goblin");
    // Three towers but two file names, so two lists.
    EXPECT_EQ(CDataBase::monster().size(), 2u);
    EXPECT_THROW(CDataBase::GetMonster("monster_c"), std::out_of_range);
}

// Entry 0 of a text is Korean and entry 1 English. The comma inside the reward text survives only
// because its cell is quoted, and {0} and {1} stay in the text as they are.
TEST_F(CDataBaseFixture, TextsAreKeyedById) {
    EXPECT_EQ(CDataBase::text().size(), 22u);
    ASSERT_TRUE(CDataBase::text().contains("uireward"));
    EXPECT_EQ(CDataBase::text().at("uireward").text[1], "Reward, {0} of {1}");
    EXPECT_EQ(CDataBase::text().at("uitwolines").text[0], "첫째\n둘째");
}

// This is the baseline for the data problem tests, which change one or more files and compare the
// full list: a problem in the untouched fixtures would show up there as an extra line.
TEST_F(CDataBaseFixture, SoundFixtureHasNoProblems) {
    EXPECT_EQ(CDataBase::Validate(), std::vector<std::string>{});
}

}  // namespace
}  // namespace gs
