/*
 * Drives the console's text paths and calls straight against the player's progress and the data
 * tables, without parsing a console line. The suite loads settings and tables once and registers
 * the bindings; every test then gets its own preferences file and freshly reset progress. Results
 * are checked as text and partly in the static CCommon fields, which outlive a test, so the reset
 * in SetUp has to come before any expectation about defaults.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "console/Console.h"
#include "console/ProgressBindings.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

class ProgressBindingsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Settings come from the real content folder but the tables from the test fixtures, so
        // figures expected below, such as 100 for db.tower[0].maxFloor, belong to the fixtures.
        // The content root has to be set before CDataBase::Init.
        Settings::Load(std::string(GS_SOURCE_DIR) + "/content/settings.toml", "");
        ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/tests/core/fixtures");
        CDataBase::Init();
        RegisterProgressBindings();
    }

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gs_bindings_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        PlayerPrefs::Open((dir_ / "prefs.xml").string());
        CCommon::ResetState();
        CCommon::SetDefault();
    }

    void TearDown() override { std::filesystem::remove_all(dir_); }

    static std::string Get(std::string_view path) {
        auto field = ConsoleBindings::Resolve(path);
        if (!field) return "<no path>";
        return field->get();
    }

    // The error text of a set, empty when it worked.
    static std::string Set(std::string_view path, std::string_view value) {
        auto field = ConsoleBindings::Resolve(path);
        if (!field) return "<no path>";
        if (!field->set) return "<read-only>";
        return field->set(value);
    }

    // Hands words and rest to the handler as given, bypassing the line splitter, so a caller must
    // keep the two consistent. A call that reads raw text needs rest, as the AES ones do below.
    static ConsoleReply Call(std::string_view name, std::vector<std::string> words = {},
                             std::string rest = {}) {
        const ConsoleHandler* handler = ConsoleBindings::FindCall(name);
        if (handler == nullptr) return ConsoleReply::Err("<no call>");
        return (*handler)(ConsoleArgs{std::move(words), std::move(rest)});
    }

  private:
    std::filesystem::path dir_;
};

TEST_F(ProgressBindingsTest, PathsReadAndWriteTheProgressFields) {
    struct Case {
        const char* path;
        const char* before;
        const char* value;  // set to this, then read back as `after`
        const char* after;
    };
    // Rows run in order on one state, so no row may disturb the starting value of a later one:
    // unit[3].price must still read 330 after unit[3].level became 42. Enum fields take a name but
    // read back as a number, hard giving 2, and an absent map key reads as null until it is set.
    const Case cases[] = {
        {"curGold", "0", "12.50", "12.50"},
        {"curGem", "0", "250", "250"},
        {"difficulty", "1", "hard", "2"},
        {"language", "1", "german", "4"},
        {"curTowerIdx", "0", "7", "7"},
        {"unit[3].level", "1", "42", "42"},
        {"unit[3].price", "330", "5", "5"},
        {"unit[0].unitType", "0", "healer", "4"},
        {"hero[0].unitData.power", "57.5000", "1.5", "1.5"},
        {"hero[2].skillLevel[1]", "0", "3", "3"},
        {"hero[1].skillCoolTime[5]", "0", "638448912000000000.0", "638448912000000000.0"},
        {"maxFloor[1][0]", "0", "35", "35"},
        {"sealedFloor[0][6]", "0", "20", "20"},
        {"unlockLevel[7]", "1", "4", "4"},
        {"coolTime[0][7]", "0", "638448912000000000", "638448912000000000"},
        {"artifactList", "[]", R"([{"id":4,"level":2}])", R"([{"id":4,"level":2}])"},
        {"betterArtifact8LV", "0", "6", "6"},
        {"shenxiang1LV", "0", "2", "2"},
        {"boostSpeedTime", "0", "0.00001", "1E-05"},
        {"boostSpeedTimeMulti", "2", "2.5", "2.5"},
        {"isClear", "false", "true", "true"},
        {"saveFile", "save02", "save02", "save02"},
        {"activeSkillCodeValue[all_god]", "null", "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Get(c.path), c.before);
        EXPECT_EQ(Set(c.path, c.value), "");
        EXPECT_EQ(Get(c.path), c.after);
    }
    // Reads the fields directly as well, since a getter and setter that shared one mistake would
    // still agree with each other.
    EXPECT_EQ(CCommon::curGold.ToString(), "12.50");
    EXPECT_EQ(CCommon::difficulty, enumDifficulty::hard);
    EXPECT_EQ(CCommon::artifactList, (std::vector<CArtifact>{{4, 2}}));
    EXPECT_EQ(CCommon::GetActiveSkillCodeValue("all_god"), Decimal(1));
}

TEST_F(ProgressBindingsTest, RecordsListsAndMapsPrintAsJson) {
    // ordered_json keeps the keys as printed; plain json would sort them and make the field order
    // check below meaningless. Decimal values are printed as strings, doubles and ints as numbers.
    const auto soldier = nlohmann::ordered_json::parse(Get("unit[0]"));
    EXPECT_EQ(soldier["level"], "1");
    EXPECT_EQ(soldier["power"], "11.5000");
    EXPECT_EQ(soldier["criticalRate"], 0.05);
    EXPECT_EQ(soldier["unitType"], 0);
    EXPECT_EQ(soldier["res"], "Prefabs/Player/Soldier0");
    EXPECT_EQ(soldier.begin().key(), "level");  // fields in the code's order
    EXPECT_EQ(Get("hero[0].skillLevel"), "[0,0,0,0,0,0]");
    EXPECT_EQ(Get("passiveSkillCodeValue"),
              R"({"gold":"5","hero_power":"0","unit_power":"0","unit_price":"0"})");
    EXPECT_EQ(Get("passiveSkillCodeValue[gold]"), "5");
    EXPECT_EQ(Get("curTowerData"), "null");
    // Eighteen characters cover the first nine entries: one bracket, nine digits and eight commas.
    EXPECT_EQ(Get("unlockLevel").substr(0, 18), "[1,0,0,0,0,0,0,1,0");

    // An object may name just some fields of the record; a misspelled name or broken JSON comes
    // back as error text.
    EXPECT_EQ(Set("unit[1]", R"({"level":"9","metal":2})"), "");
    EXPECT_EQ(CCommon::unit[1].level, Decimal(9));
    EXPECT_EQ(CCommon::unit[1].metal, 2);
    EXPECT_NE(Set("unit[1]", R"({"levle":"9"})"), "");
    EXPECT_NE(Set("artifactList", "[{]"), "");
}

TEST_F(ProgressBindingsTest, TablesAreReadOnly) {
    EXPECT_EQ(Get("db.tower[0].maxFloor"), "100");
    EXPECT_EQ(Get("db.tower[7].timeLimit"), "120");
    EXPECT_EQ(Get("db.unit[2].power"), "8");
    EXPECT_EQ(Get("db.unit[7].priceInc"), "200.5");
    EXPECT_EQ(Get("db.hero[1].skillId[0]"), "99");
    EXPECT_EQ(Get("db.skill[5].effectCode"), "hero_power");
    EXPECT_EQ(Get("db.text[uibtnok].text[1]"), "OK");
    EXPECT_EQ(Get("db.monster[monster_a][1].prefabName"), "Orc");
    EXPECT_EQ(nlohmann::json::parse(Get("db.artifact[3]"))["value"], 0.01);
    EXPECT_EQ(Set("db.tower[0].maxFloor", "5"), "<read-only>");
    EXPECT_EQ(Set("floorHeight", "5"), "<read-only>");
    EXPECT_EQ(Get("floorHeight"), "1.9");
}

TEST_F(ProgressBindingsTest, UnknownPathsAndBadValuesAreRefused) {
    // The paths cover an unknown name, an index past the end, a step into a plain value, an index
    // that is no number, a missing bracket or dot, a step through the null curTowerData and an
    // unknown key.
    for (const char* path :
         {"nothing", "unit[8].level", "unit[3].nope", "curGold.x", "unit[x]", "unit[3",
          "hero[0]unitData", "db.tower[99]", "curTowerData.maxFloor", "db.text[nope].text"}) {
        EXPECT_FALSE(ConsoleBindings::Resolve(path).has_value()) << path;
    }
    EXPECT_NE(Set("curGem", "abc"), "");
    // 3000000000 is above 2147483647, the largest 32-bit signed int, and must be refused rather
    // than wrap.
    EXPECT_NE(Set("curGem", "3000000000"), "");
    EXPECT_NE(Set("curGold", "1e5"), "");
    EXPECT_NE(Set("isClear", "yes"), "");
    EXPECT_NE(Set("difficulty", "nightmare"), "");
    EXPECT_EQ(CCommon::curGem, 0);
}

TEST_F(ProgressBindingsTest, CallsRunTheOperations) {
    EXPECT_EQ(Call("NumberToString", {"1234567"}).text, "1.2M");
    EXPECT_EQ(Call("CCommon.NumberToIntString", {"1100000"}).text, "1M");
    EXPECT_FALSE(Call("NumberToString").ok);
    EXPECT_FALSE(Call("NumberToString", {"lots"}).ok);

    CCommon::unit[0].level = 2;
    EXPECT_TRUE(Call("Calc").ok);
    EXPECT_EQ(Get("unit[0].price"), "120");
    EXPECT_EQ(Call("GetPassiveSkillCodeValue", {"gold"}).text, "5");

    // The level-up uses 100 of the 130 experience, so 30 stays on the hero.
    CCommon::hero[0].curExp = 130;
    EXPECT_TRUE(Call("LevelUp", {"0"}).ok);
    EXPECT_EQ(Get("hero[0].unitData.level"), "2");
    EXPECT_EQ(Get("hero[0].curExp"), "30");
    // A bad hero index escapes as an exception instead of becoming an error reply, so a caller of
    // the handler has to expect both.
    EXPECT_THROW(Call("CPlayerHero.LevelUp", {"9"}), std::out_of_range);

    EXPECT_EQ(Call("GetArtifactByID", {"4"}).text, "null");
    CCommon::artifactList = {{4, 3}};
    EXPECT_EQ(Call("GetArtifactByID", {"4"}).text, R"({"id":4,"level":3})");
    EXPECT_EQ(Call("GetCurHero").text.substr(0, 12), R"({"unitData":)");
    EXPECT_EQ(Call("CanAfford", {"1"}).text, "false");
    EXPECT_EQ(Call("isBossTower").text, "false");

    EXPECT_TRUE(Call("Save").ok);
    EXPECT_TRUE(PlayerPrefs::HasKey("save04"));
    // Changed in memory after the save, so only a real Load can bring back 0.
    CCommon::curGem = 77;
    EXPECT_TRUE(Call("Load").ok);
    EXPECT_EQ(CCommon::curGem, 0);

    EXPECT_EQ(Call("GetText", {"uibtnok"}).text, "OK");
    EXPECT_EQ(nlohmann::json::parse(Call("GetTowerByIdx", {"8"}).text)["coolTime"], 7200);
    EXPECT_EQ(Call("GetSkillDataByID", {"404"}).text, "null");

    // The trailing space survives because the text is taken from rest; joining the words would
    // lose it.
    const std::string cipher = Call("AES.encrypt", {"a", "b", "c"}, "a b c ").text;
    EXPECT_EQ(Call("AES.decrypt", {cipher}, cipher).text, "a b c ");
    const std::string key(32, '1');
    const std::string own =
        Call("AES.EncryptRJ256", {key, key, "x", "y"}, key + " " + key + " x y").text;
    EXPECT_EQ(Call("AES.DecryptRJ256", {key, key, own}, key + " " + key + " " + own).text, "x y");
}

}  // namespace
}  // namespace gs
