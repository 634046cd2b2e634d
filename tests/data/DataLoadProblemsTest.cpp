#include <gtest/gtest.h>

#include <algorithm>

#include "data/CDataBase.h"
#include "data/ContentFixture.h"
#include "data/DataError.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

using Lines = std::vector<std::string>;

// Finds the part anywhere in a line, for tests that care about one problem among several.
bool HasLineContaining(const Lines& lines, std::string_view part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

struct BadCellCase {
    const char* name;
    const char* file;  // resource to rewrite
    int line;          // 0-based line to replace
    const char* replacement;
    // In order: file, record, line, column, field and the cell's text.
    DataErrorSite site;
    const char* problem;
};

// Each case breaks one cell of an otherwise valid row. The array case shows how columns and fields
// relate: the skill ids start at column 12, so column 14 is skillId[2]. A number that is too large
// for an int, such as 99999999999, gets the same message as one that is no whole number.
TEST(DataLoad, UnreadableNumberNamesFileRecordLineColumnFieldAndCell) {
    const BadCellCase cases[] = {
        {"decimal",
         "DataBase/tower",
         2,
         "1,towername2,towertitle2,400,1x,2,0,Floor2,BossFloor2,Ground2,Sky2,Cloud2,monster_b,boss_"
         "2,trap_2,0,0,0,0,0,0,0,0,0",
         {"DataBase/tower.csv", 2, 3, 4, "startLevel", "1x"},
         "is not a decimal number"},
        {"empty int",
         "DataBase/hero",
         1,
         "1,knight,Knight,heroname1,0,herodesc1,hero_1,10.5,2,100,0.75,,101,102,103,0,0,0",
         {"DataBase/hero.csv", 1, 2, 11, "gem", ""},
         "is empty"},
        {"one of five skill ids",
         "DataBase/hero",
         2,
         "2,archer,Archer,heroname2,1,herodesc2,hero_2,12,1,80,1.25,300,201,101,x,0,0,1",
         {"DataBase/hero.csv", 2, 3, 14, "skillId[2]", "x"},
         "is not a whole number"},
        {"float with a comma inside quotes",
         "DataBase/artifact",
         2,
         "2,ring,3,artifactname2,artifactdesc2,hero_pierce,\"1,5\",50,,1",
         {"DataBase/artifact.csv", 2, 3, 6, "value", "1,5"},
         "is not a number"},
        {"int too large",
         "DataBase/unit",
         1,
         "99999999999,melee,Swordsman,unitname1,0,unitdesc1,unit_0,5,1,50,0.8,100,10,1.07",
         {"DataBase/unit.csv", 1, 2, 0, "id", "99999999999"},
         "is not a whole number"},
        {"monster file",
         "DataBase/monster_b",
         1,
         "1,bat,one,400",
         {"DataBase/monster_b.csv", 1, 2, 2, "startFloor", "one"},
         "is not a whole number"},
    };
    for (const BadCellCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop, so each case starts from undamaged files.
        test::ContentFixture content;
        content.Write(c.file, test::WithLine(content.Read(c.file), c.line, c.replacement));
        try {
            CDataBase::Init();
            // Reached only when Init did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "no DataError";
        } catch (const DataError& e) {
            const DataErrorSite& s = e.Site();
            EXPECT_EQ(s.file, c.site.file);
            EXPECT_EQ(s.record, c.site.record);
            EXPECT_EQ(s.line, c.site.line);
            EXPECT_EQ(s.column, c.site.column);
            EXPECT_EQ(s.field, c.site.field);
            EXPECT_EQ(s.cell, c.site.cell);
            const std::string expectedStart =
                c.site.file + ", record " + std::to_string(c.site.record) + " (line " +
                std::to_string(c.site.line) + "), column " + std::to_string(c.site.column) + " (" +
                c.site.field + "): \"" + c.site.cell + "\" " + c.problem;
            // Only the start is compared, so the message may go on with further detail.
            EXPECT_EQ(std::string(e.what()).substr(0, expectedStart.size()), expectedStart);
        }
    }
}

TEST(DataLoad, LineNumbersCountQuotedLineBreaks) {
    test::ContentFixture content;
    std::string artifact = content.Read("DataBase/artifact");
    artifact = test::WithLine(
        artifact, 1,
        "1,\"sword,|old\nand worn\",0,artifactname1,artifactdesc1,unit_power,2.5,100,%,0");
    // Index 3 rather than 2, because the first replacement added a line. The 5.5 is the unreadable
    // cell, as maxLevel takes whole numbers.
    artifact =
        test::WithLine(artifact, 3, "2,ring,3,artifactname2,artifactdesc2,hero_pierce,1,5.5,,1");
    content.Write("DataBase/artifact", artifact);
    try {
        CDataBase::Init();
        ADD_FAILURE() << "no DataError";
    } catch (const DataError& e) {
        EXPECT_EQ(e.Site().record, 2);
        EXPECT_EQ(e.Site().line, 4);
        EXPECT_EQ(e.Site().field, "maxLevel");
    }
}

// The word "fast" in the speed column stops the second Init. The tables of the first one must
// still answer, neither emptied nor partly replaced, so that callers can go on using them after a
// failed load.
TEST(DataLoad, FailedLoadKeepsThePreviousTables) {
    test::ContentFixture content;
    CDataBase::Init();
    content.Write(
        "DataBase/unit",
        test::WithLine(content.Read("DataBase/unit"), 1,
                       "0,melee,Swordsman,unitname1,0,unitdesc1,unit_0,5,1,50,fast,100,10,1.07"));
    EXPECT_THROW(CDataBase::Init(), DataError);
    EXPECT_EQ(CDataBase::tower().size(), 3u);
    EXPECT_EQ(CDataBase::unit().size(), 1u);
    EXPECT_EQ(CDataBase::GetText("uibtnok"), "OK");
}

TEST(DataLoad, DuplicateTextIdIsLoggedThenFails) {
    test::ContentFixture content;
    content.Write("DataBase/text",
                  content.Read("DataBase/text") + "uibtnok,again,a,b,c,d,e,f,g,h,i\n");
    // Drops earlier lines, so the exact comparison at the end holds only what Init logs.
    Log::Take();
    try {
        CDataBase::Init();
        ADD_FAILURE() << "no DataError";
    } catch (const DataError& e) {
        EXPECT_EQ(e.Site().file, "DataBase/text.csv");
        EXPECT_EQ(e.Site().record, 23);
        EXPECT_EQ(e.Site().line, 24);
        EXPECT_EQ(e.Site().column, 0);
        EXPECT_EQ(e.Site().field, "id");
        EXPECT_EQ(e.Site().cell, "uibtnok");
    }
    // The duplicate is reported twice over: by this log line and by the exception.
    EXPECT_EQ(Log::Take(), Lines{"ID uibtnok 重复"});
}

// A missing file, unlike an unreadable cell, does not stop Init: the other tables load, the table
// in question is empty, and Validate reports it again later.
TEST(DataLoad, MissingTableIsLoggedAndLeftEmpty) {
    test::ContentFixture content;
    content.Remove("DataBase/unit");
    Log::Take();
    CDataBase::Init();
    EXPECT_EQ(Log::Take(), Lines{"file not found! : DataBase/unit"});
    EXPECT_TRUE(CDataBase::unit().empty());
    EXPECT_EQ(CDataBase::skill().size(), 3u);
    EXPECT_EQ(CDataBase::Validate(), Lines{"DataBase/unit: file not found"});
}

// Only the second tower names monster_b. No list is created for it, so the lookup throws instead
// of returning an empty list, while monster_a keeps its four entries.
TEST(DataLoad, MissingMonsterFileLeavesItsTowerWithoutMonsters) {
    test::ContentFixture content;
    content.Remove("DataBase/monster_b");
    CDataBase::Init();
    EXPECT_THROW(CDataBase::GetMonster("monster_b"), std::out_of_range);
    EXPECT_EQ(CDataBase::GetMonster("monster_a").size(), 4u);
    // One missing file gives two lines: the file itself, then the tower that depends on it, named
    // by the cell that refers to it.
    EXPECT_EQ(CDataBase::Validate(), (Lines{"DataBase/monster_b: file not found",
                                            "DataBase/tower.csv, record 2 (line 3), column 12 "
                                            "(dataFileName): monster file "
                                            "\"DataBase/monster_b\" gave no monsters, so the "
                                            "tower cannot be played"}));
}

TEST(DataLoad, BlankLineShiftsTheRecordsAfterIt) {
    test::ContentFixture content;
    const std::string text = content.Read("DataBase/text");
    // Puts an empty line before the line at index 2, which is where record 2 starts.
    content.Write("DataBase/text", test::WithLine(text, 2, "\n" + test::LineOf(text, 2)));
    CDataBase::Init();
    // The blank line's cell starts record 2, so every later id is read from the cell before it.
    EXPECT_FALSE(CDataBase::text().contains("uiingamefloor"));
    EXPECT_EQ(CDataBase::GetText("uibtnok"), "OK");
    const Lines problems = CDataBase::Validate();
    EXPECT_TRUE(HasLineContaining(
        problems, "DataBase/text.csv, record 2 (line 3): its 11 cells are not one line"));
    EXPECT_TRUE(HasLineContaining(
        problems, "DataBase/text.csv, line 24: the last 1 cells do not fill a record"));
}

// Removing the final line break leaves the last cell, 1.07, without an end, so it is dropped. The
// 13 cells that remain do not fill a record of 14, and since the table has just one record it ends
// up empty. Validate reports both the short record and its cause.
TEST(DataLoad, LastLineWithoutLineBreakLosesItsRecord) {
    test::ContentFixture content;
    std::string unit = content.Read("DataBase/unit");
    unit.pop_back();
    content.Write("DataBase/unit", unit);
    CDataBase::Init();
    EXPECT_TRUE(CDataBase::unit().empty());
    EXPECT_EQ(CDataBase::Validate(), (Lines{"DataBase/unit.csv, line 2: the last 13 cells do not "
                                            "fill a record of 14 and are ignored",
                                            "DataBase/unit.csv: the last line has no line break at "
                                            "its end, so its last cell \"1.07\" is "
                                            "dropped"}));
}

// Breaks five tables at once and compares the whole list, so the order counts too: artifact,
// tower, hero, skill, unit. One change can surface elsewhere: with the second artifact's id
// changed from 2 to 5, the tower that rewards artifact 2 now refers to nothing. Hero 3 is reported
// because there are only two heroes.
TEST(DataLoad, ValidateNamesBrokenReferences) {
    test::ContentFixture content;
    content.Write("DataBase/artifact",
                  test::WithLine(content.Read("DataBase/artifact"), 2,
                                 "5,ring,3,artifactname2,nosuchdesc,hero_pierce,1,50,,1"));
    content.Write(
        "DataBase/tower",
        test::WithLine(
            content.Read("DataBase/tower"), 3,
            "2,towername1,nosuchtitle,20,5,0.5,0,Floor3,BossFloor3,Ground3,Sky3,Cloud3,monster_a,"
            "boss_7,trap_3,300,3600.5,20,5000,3,3,2,1000,7"));
    content.Write("DataBase/hero",
                  test::WithLine(content.Read("DataBase/hero"), 2,
                                 "2,archer,Archer,heroname2,1,nosuchherodesc,hero_2,12,1,80,1.25,"
                                 "300,201,101,0,0,0,1"));
    content.Write("DataBase/skill",
                  test::WithLine(content.Read("DataBase/skill"), 1,
                                 "101,rage,Rage,nosuchskill,4,skilldesc101,0,hero_power,10,2.5,0,"
                                 "0,20,0,,,,,"));
    content.Write(
        "DataBase/unit",
        test::WithLine(content.Read("DataBase/unit"), 1,
                       "0,melee,Swordsman,nosuchname,0,unitdesc1,unit_0,5,1,50,0.8,100,10,1.07"));
    // Does not throw, since each changed cell can still be read as its type; only the check across
    // tables finds these.
    CDataBase::Init();
    EXPECT_EQ(
        CDataBase::Validate(),
        (Lines{"DataBase/artifact.csv, record 2 (line 3), column 0 (id): id 5 should be 2 (ids run "
               "1, 2, 3, ... in file order)",
               "DataBase/artifact.csv, record 2 (line 3), column 4 (descTextCode): \"nosuchdesc\" "
               "is not in DataBase/text",
               "DataBase/tower.csv, record 3 (line 4), column 2 (name2TextCode): \"nosuchtitle\" "
               "is not in DataBase/text",
               "DataBase/tower.csv, record 3 (line 4), column 20 (rewardHeroID): 3 names no hero "
               "(0 or 1 to 2)",
               "DataBase/tower.csv, record 3 (line 4), column 21 (rewardArtifactID): 2 names no "
               "artifact",
               "DataBase/hero.csv, record 2 (line 3), column 5 (descTextID): \"nosuchherodesc\" "
               "is not in DataBase/text",
               "DataBase/skill.csv, record 1 (line 2), column 3 (nameTextID): \"nosuchskill\" is "
               "not in DataBase/text",
               "DataBase/unit.csv, record 1 (line 2), column 3 (nameTextID): \"nosuchname\" is "
               "not in DataBase/text"}));
}

// What the data check finds in content: the load error, or else every problem the check lists.
Lines ProblemsOfContent() {
    try {
        CDataBase::Init();
    } catch (const DataError& e) {
        // Validate must not run after a failed load: the tables would still be those of an earlier
        // load, and its list would describe the wrong content.
        return {e.what()};
    }
    return CDataBase::Validate();
}

// Like BadCellCase, but for content that may well be readable and still cannot be played; the
// problem may come from either Init or Validate.
struct UnplayableCase {
    const char* name;
    const char* file;
    int line;                 // 0-based line to replace; -1 replaces the whole file
    const char* replacement;  // the line, or the whole file
    const char* problem;      // the start of the problem line expected
};

TEST(DataLoad, ContentTheGameCannotRunIsAProblemNamingFileRecordAndColumn) {
    const char* towerHeader =
        "idx,nameTextCode,name2TextCode,maxFloor,startLevel,levelInc,levelIncRate,"
        "floorPrefabFolderName,bossFloorPrefabName,groundPrefabName,skyPrefabName,"
        "cloudPrefabFolderName,dataFileName,bossPrefabName,trapPrefabName,timeLimit,coolTime,"
        "rewardGem,rewardGold,rewardSkillID,rewardHeroID,rewardArtifactID,cleard_rewardGold,"
        "cleard_rewardGem\n";
    const std::string towerRow =
        "1,towername2,towertitle2,{},10,2,0,Floor2,BossFloor2,Ground2,Sky2,Cloud2,monster_b,boss_2,"
        "trap_2,0,0,0,0,0,0,0,0,0";
    // Works on a copy of the row, since replace changes the string it is called on, and puts the
    // floor count where the {} stands.
    const auto towerOf = [&](const char* floors) {
        std::string row = towerRow;
        return row.replace(row.find("{}"), 2, floors);
    };
    // Kept in named variables because the cases hold only the pointers from c_str(); a temporary
    // string would be gone before the loop reads it.
    const std::string noFloors = towerOf("0");
    const std::string tooManyFloors = towerOf("2147483647");
    // In the monster gap case slime ends at floor 10 and goblin starts at 12, so floor 11 has no
    // monster. It is reported at the tower's dataFileName cell, not in the monster file, because
    // it is the tower that needs every floor filled.
    const UnplayableCase cases[] = {
        {"header-only tower table", "DataBase/tower", -1, towerHeader,
         "DataBase/tower.csv, line 2, column 0: the table holds no tower"},
        {"empty tower table", "DataBase/tower", -1, "",
         "DataBase/tower.csv, line 2, column 0: the table holds no tower"},
        {"tower of 0 floors", "DataBase/tower", 2, noFloors.c_str(),
         "DataBase/tower.csv, record 2 (line 3), column 3 (maxFloor): 0 floors"},
        {"tower of 2147483647 floors", "DataBase/tower", 2, tooManyFloors.c_str(),
         "DataBase/tower.csv, record 2 (line 3), column 3 (maxFloor): 2147483647 floors"},
        {"NaN hero speed", "DataBase/hero", 1,
         "1,knight,Knight,heroname1,0,herodesc1,hero_1,10.5,2,100,nan,0,101,102,103,0,0,0",
         "DataBase/hero.csv, record 1 (line 2), column 10 (moveSpeed): \"nan\" is not a finite"},
        {"infinite soldier speed", "DataBase/unit", 1,
         "0,melee,Swordsman,unitname1,0,unitdesc1,unit_0,5,1,50,inf,100,10,1.07",
         "DataBase/unit.csv, record 1 (line 2), column 10 (moveSpeed): \"inf\" is not a finite"},
        {"soldier that never moves", "DataBase/unit", 1,
         "0,melee,Swordsman,unitname1,0,unitdesc1,unit_0,5,1,50,0,100,10,1.07",
         "DataBase/unit.csv, record 1 (line 2), column 10 (moveSpeed): speed 0 is not above 0"},
        {"negative soldier price", "DataBase/unit", 1,
         "0,melee,Swordsman,unitname1,0,unitdesc1,unit_0,5,1,50,0.8,100,-10,1.07",
         "DataBase/unit.csv, record 1 (line 2), column 12 (priceStart): price -10 is negative"},
        {"negative hero price", "DataBase/hero", 2,
         "2,archer,Archer,heroname2,1,herodesc2,hero_2,12,1,80,1.25,-300,201,101,0,0,0,1",
         "DataBase/hero.csv, record 2 (line 3), column 11 (gem): price -300 is negative"},
        {"gap in the monster floors", "DataBase/monster_a", -1,
         "id,prefabName,startFloor,endFloor\n1,slime,1,10\n2,goblin,12,20\n",
         "DataBase/tower.csv, record 1 (line 2), column 12 (dataFileName): no monster kind in "
         "DataBase/monster_a.csv appears on floor 11"},
        {"monster floors backwards", "DataBase/monster_a", 2, "2,goblin,20,5",
         "DataBase/monster_a.csv, record 2 (line 3), column 2 (startFloor): floors 20 to 5 run "
         "backwards"},
    };
    for (const UnplayableCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::ContentFixture content;
        // A negative line means the replacement is the complete file; otherwise it takes the place
        // of one line of the fresh copy.
        content.Write(c.file, c.line < 0
                                  ? std::string(c.replacement)
                                  : test::WithLine(content.Read(c.file), c.line, c.replacement));
        const Lines problems = ProblemsOfContent();
        // Looks for one line by its start, as the same damage may cause further problems. On
        // failure the full list is printed.
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& line) {
            return line.starts_with(c.problem);
        })) << testing::PrintToString(problems);
    }
}

// The new row fills Korean and English and leaves the seven languages after them empty, which
// gives seven problems, one per language. Its second cell is empty too but is not counted. Init
// accepts the row, so an empty text is a matter for Validate only.
TEST(DataLoad, EmptyTextIsNoted) {
    test::ContentFixture content;
    content.Write("DataBase/text", content.Read("DataBase/text") + "uinew,,새,New,,,,,,,\n");
    CDataBase::Init();
    const Lines problems = CDataBase::Validate();
    EXPECT_EQ(problems.size(), 7u);
    EXPECT_TRUE(HasLineContaining(
        problems, "DataBase/text.csv, record 23 (line 24): text \"uinew\" is empty in Thai"));
}

}  // namespace
}  // namespace gs
