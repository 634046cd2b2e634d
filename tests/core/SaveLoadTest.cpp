/*
 * Checks how CCommon's progress is written to the preference store and read back, including from
 * old, damaged and oversized records. Progress is one text record of counted lists, stored plain
 * under save04 and enciphered under save02, with some totals and levels in loose keys beside it.
 * Load tries the plain copy, then the enciphered one, and backs up text it cannot read. If no copy
 * can be read, writes are held until a new game or a backup is chosen. Tests fill CCommon's
 * statics or store a hand-made record, then compare state, store and log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/AES.h"
#include "core/CCommon.h"
#include "core/CoreTestSupport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"

namespace gs::test {
namespace {

using SaveLoadTest = CoreTest;

// Parsing from text keeps digits that a double would lose, such as the 26 digits of the gold
// amount below, and keeps trailing zeros.
Decimal D(const char* text) { return Decimal::Parse(text); }

// The plain copy uses k where the enciphered text has spaces. Turning every k into a space gives
// the form that can be compared token by token.
std::string Spaced(std::string text) {
    std::replace(text.begin(), text.end(), 'k', ' ');
    return text;
}

// The reverse of Spaced: takes a readable record and stores it in the form Load expects under
// save04. Nothing is flushed to the file here.
void StorePlain(std::string spacedRecord) {
    std::replace(spacedRecord.begin(), spacedRecord.end(), ' ', 'k');
    PlayerPrefs::SetString("save04", spacedRecord);
}

// A late-game player: every saved field away from its default, Decimals with fractions and
// odd scales, a float in exponent form.
void MakeLateGameProgress() {
    CCommon::curGold = D("123456789012345678901234.50");
    CCommon::curGem = 98765;
    CCommon::curTowerIdx = 7;
    for (size_t i = 0; i < CCommon::unit.size(); ++i) {
        // Levels run from 1500 down to 800 and medals repeat 0, 1, 2, 3, so neighbours differ and
        // a shifted list would show.
        CCommon::unit[i].level = 1500 - static_cast<int>(i) * 100;
        CCommon::unit[i].metal = static_cast<int>(i) % 4;
    }
    CCommon::curHeroIdx = 2;
    for (size_t i = 0; i < CCommon::hero.size(); ++i) {
        CPlayerHero& h = CCommon::hero[i];
        h.unitData.level = 250 + static_cast<int>(i);
        h.unitData.metal = 7 + static_cast<int>(i);
        h.curExp = D("1234.5") + Decimal(static_cast<int>(i));
        h.skillLevel = {3, 2, 1, 4, 5, static_cast<int>(i)};
        // One skill wait lies ahead and one ended 40 seconds ago. Both are stored as points in
        // time, so the expired one must come back as it was and not be cleared.
        h.skillCoolTime = {0, CCommon::GetNextTickTime(12.5f), 0, Decimal(TicksFromNow(-40)), 0, 0};
    }
    CCommon::hero[0].coolTime = Decimal(TicksFromNow(600));
    // Load works this value out from the time left until coolTime, so it has to agree with the 600
    // seconds set above for the round trip to match.
    CCommon::hero[0].coolTimeMax = 600;
    // The ids are out of order on purpose, since the lists are compared in order. Load also hands
    // out rewards that cleared towers lack: tower 7 gets unlock level 7 % 5 = 2 below and so needs
    // artifact 4 in this list, or Load would add it and write to the log.
    CCommon::artifactList = {{3, 12}, {1, 40}, {15, 2}, {4, 1}, {9, 10}};
    for (size_t t = 0; t < kTowerSlots; ++t) {
        for (size_t d = 0; d < kDifficultyCount; ++d) {
            // Gives each cell its own floor, for example 7 * 3 + 0 + 1 = 22 for tower 7 at
            // difficulty 0, so swapped rows or columns cannot go unnoticed.
            CCommon::maxFloor[d][t] = static_cast<int>(t * 3 + d + 1);
            CCommon::sealedFloor[d][t] = static_cast<int>(t * 2 + d);
        }
        CCommon::unlockLevel[t] = static_cast<int>(t % 5);
    }
    CCommon::coolTime[0][7] = CCommon::GetNextTickTime(3600.5f);
    // The last difficulty and the last tower slot, which a loop that stops one short would lose.
    CCommon::coolTime[2][49] = D("17.25");
    CCommon::boostExpTime = 12.75f;
    CCommon::isFirstRun = false;
    CCommon::boostSpeedTime = 1e-05f;
    CCommon::boostFairyTime = 300.5f;
    CCommon::boostSpeedTimeMulti = 3;
    CCommon::curInfinityLv = 37;
    // The fields get 1 to 18 in order, so the first group ends at 10 and the second runs from 11
    // to 18. Other tests rely on these numbers when they check the loose keys.
    int level = 1;
    for (int* field :
         {&CCommon::betterArtifact1LV, &CCommon::betterArtifact2LV, &CCommon::betterArtifact3LV,
          &CCommon::betterArtifact4LV, &CCommon::betterArtifact5LV, &CCommon::betterArtifact6LV,
          &CCommon::betterArtifact7LV, &CCommon::betterArtifact8LV, &CCommon::betterArtifact9LV,
          &CCommon::betterArtifact10LV, &CCommon::shenxiang1LV, &CCommon::shenxiang2LV,
          &CCommon::shenxiang3LV, &CCommon::shenxiang4LV, &CCommon::shenxiang5LV,
          &CCommon::shenxiang6LV, &CCommon::shenxiang7LV, &CCommon::shenxiang8LV}) {
        *field = level++;
    }
    CCommon::onlineRewardTime = 1234.5f;
    // Price, power and the other derived stats are compared after a load too, so they must match
    // the levels before the state is copied.
    CCommon::Calc();
}

// Compares the printed form, which is stricter than comparing values: 0.50 and 0.5 are the same
// number but different text, and the record has to keep the scale.
void ExpectSameText(const Decimal& a, const Decimal& b, const std::string& what) {
    EXPECT_EQ(a.ToString(), b.ToString()) << what;
}

void ExpectSameUnit(const CPlayerUnit& a, const CPlayerUnit& b, const std::string& what) {
    ExpectSameText(a.level, b.level, what + " level");
    EXPECT_EQ(a.metal, b.metal) << what;
    ExpectSameText(a.price, b.price, what + " price");
    ExpectSameText(a.power, b.power, what + " power");
    ExpectSameText(a.maxHP, b.maxHP, what + " maxHP");
}

// Every field the record or the loose keys carry, plus the stats derived from them.
void ExpectSameProgress(const ProgressState& a, const ProgressState& b) {
    ExpectSameText(a.curGold, b.curGold, "curGold");
    EXPECT_EQ(a.curGem, b.curGem);
    EXPECT_EQ(a.curTowerIdx, b.curTowerIdx);
    EXPECT_EQ(a.curHeroIdx, b.curHeroIdx);
    // The selected hero is checked against the stored hero index, because Load sets both from one
    // token. This makes the order of arguments matter: the loaded state comes first, the expected
    // one second.
    EXPECT_EQ(a.curSelectedHeroIndex, b.curHeroIdx);
    // A fatal check, as the loop below indexes both lists with one counter. It leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(a.unit.size(), b.unit.size());
    for (size_t i = 0; i < a.unit.size(); ++i)
        ExpectSameUnit(a.unit[i], b.unit[i], "unit " + std::to_string(i));
    ASSERT_EQ(a.hero.size(), b.hero.size());
    for (size_t i = 0; i < a.hero.size(); ++i) {
        const std::string what = "hero " + std::to_string(i);
        ExpectSameUnit(a.hero[i].unitData, b.hero[i].unitData, what);
        ExpectSameText(a.hero[i].curExp, b.hero[i].curExp, what + " curExp");
        ExpectSameText(a.hero[i].coolTime, b.hero[i].coolTime, what + " coolTime");
        EXPECT_EQ(a.hero[i].coolTimeMax, b.hero[i].coolTimeMax) << what;
        EXPECT_EQ(a.hero[i].skillLevel, b.hero[i].skillLevel) << what;
        for (size_t k = 0; k < kHeroSkillSlots; ++k) {
            ExpectSameText(a.hero[i].skillCoolTime[k], b.hero[i].skillCoolTime[k],
                           what + " skillCoolTime");
        }
    }
    EXPECT_EQ(a.artifactList, b.artifactList);
    EXPECT_EQ(a.maxFloor, b.maxFloor);
    EXPECT_EQ(a.sealedFloor, b.sealedFloor);
    for (size_t d = 0; d < kDifficultyCount; ++d) {
        for (size_t t = 0; t < kTowerSlots; ++t)
            ExpectSameText(a.coolTime[d][t], b.coolTime[d][t], "coolTime");
    }
    EXPECT_EQ(a.unlockLevel, b.unlockLevel);
    EXPECT_EQ(a.boostExpTime, b.boostExpTime);
    EXPECT_EQ(a.isFirstRun, b.isFirstRun);
    EXPECT_EQ(a.boostSpeedTime, b.boostSpeedTime);
    EXPECT_EQ(a.boostFairyTime, b.boostFairyTime);
    EXPECT_EQ(a.boostSpeedTimeMulti, b.boostSpeedTimeMulti);
    EXPECT_EQ(a.curInfinityLv, b.curInfinityLv);
    EXPECT_EQ(a.betterArtifact1LV, b.betterArtifact1LV);
    EXPECT_EQ(a.betterArtifact10LV, b.betterArtifact10LV);
    EXPECT_EQ(a.shenxiang1LV, b.shenxiang1LV);
    EXPECT_EQ(a.shenxiang8LV, b.shenxiang8LV);
    EXPECT_EQ(a.passiveSkillCodeValue, b.passiveSkillCodeValue);
}

// Puts the statics back to a new game, as after a program start. The preference store is left
// alone, so a Load that follows sees what was saved.
void StartNewRun() {
    CCommon::ResetState();
    CCommon::SetDefault();
}

TEST_F(SaveLoadTest, RoundTripRestoresEveryField) {
    MakeLateGameProgress();
    // Reopening the store below reads from the file, so the test also depends on Save flushing
    // what it writes.
    CCommon::Save();
    const ProgressState saved = CCommon::State();
    const std::string record = PlayerPrefs::GetString("save04");

    // A new start reads the store back from its file.
    PlayerPrefs::Open(PrefsFile());
    StartNewRun();
    CCommon::Load();
    ExpectSameProgress(CCommon::State(), saved);
    EXPECT_TRUE(Log::All().empty());

    // Saving the loaded state must give the very same text, so repeated loading and saving cannot
    // slowly change a record.
    CCommon::Save();
    EXPECT_EQ(PlayerPrefs::GetString("save04"), record);
}

TEST_F(SaveLoadTest, BothCopiesHoldTheSameRecordAndLooseKeysAreWritten) {
    MakeLateGameProgress();
    CCommon::Save();
    const std::string plain = PlayerPrefs::GetString("save04");
    const std::string enciphered = PlayerPrefs::GetString("save02");
    // Spaced would hide a stray space, so the raw text is checked before it is converted. The last
    // k shows that the final token is followed by a separator too.
    EXPECT_EQ(plain.find(' '), std::string::npos);
    EXPECT_NE(enciphered, Spaced(plain));
    EXPECT_EQ(AES::decrypt(enciphered), Spaced(plain));
    EXPECT_EQ(plain.back(), 'k');

    EXPECT_EQ(PlayerPrefs::GetString("GOLD_TOTAL"), "123456789012345678901234.50");
    EXPECT_EQ(PlayerPrefs::GetInt("GEM_TOTAL"), 98765);
    // Hero medals 7 to 10 give 34 and soldier medals give 12, so the stored total is 46.
    EXPECT_EQ(PlayerPrefs::GetInt("TOTAL_METAL"),
              (7 + 8 + 9 + 10) + (0 + 1 + 2 + 3 + 0 + 1 + 2 + 3));
    EXPECT_EQ(PlayerPrefs::GetInt("INFINITY_LEVEL"), 37);
    EXPECT_EQ(PlayerPrefs::GetInt("BETTER_1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("BETTER_10"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("SHEN_XIANG_1"), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("SHEN_XIANG_8"), 18);
    EXPECT_EQ(PlayerPrefs::GetString("ONLINE_REWARD_TIME"), "1234.5");
}

// The record of a new game, built token by token.
std::string NewGameRecord(const char* firstRunFlag) {
    // Gold, gems and tower index come first, then eight soldier levels behind their count, then
    // the hero index and the hero count. Five soldiers start at level 1.
    std::string record = "0 0 0 8 1 1 1 1 1 0 0 0 0 4 ";
    for (int h = 0; h < 4; ++h) {
        record += h == 0 ? "1 " : "0 ";
        // After its level a hero has experience, wait and the number of skill slots, then a level
        // and a wait for each of the 6 slots.
        record += "0 0 6 0 0 0 0 0 0 0 0 0 0 0 0 ";
    }
    record += "0 50 ";
    // A tower row is floor, sealed floors and wait for each of three difficulties, then the unlock
    // level. Towers 0 and 7 start open.
    for (int t = 0; t < 50; ++t)
        record += t == 0 || t == 7 ? "0 0 0 0 0 0 0 0 0 1 " : "0 0 0 0 0 0 0 0 0 0 ";
    record += std::string("0 ") + firstRunFlag + " 0 0 2 0 4 0 0 0 0 8 0 0 0 0 0 0 0 0 0 ";
    for (int i = 0; i < 16; ++i) record += "0 ";
    return record;
}

TEST_F(SaveLoadTest, FreshRecordLaysOutEveryToken) {
    // The fixture starts in a new game, whose first-run flag is written as 0. Once the flag is
    // cleared it is written as 2, not 1.
    CCommon::Save();
    EXPECT_EQ(Spaced(PlayerPrefs::GetString("save04")), NewGameRecord("0"));
    CCommon::isFirstRun = false;
    CCommon::Save();
    EXPECT_EQ(Spaced(PlayerPrefs::GetString("save04")), NewGameRecord("2"));
}

// A record written for a smaller, older data set, in groups that tests can spoil one at a time.
struct OlderRecord {
    std::string head = "5000 12 1 ";
    std::string units = "3 4 3 2 ";
    std::string heroHead = "1 2 ";
    std::string hero0 = "5 10 0 4 1 0 2 0 0 0 0 0 ";
    std::string hero1 = "2 0.50 0 4 0 0 0 0 0 0 0 0 ";
    std::string artifacts = "1 2 3 ";
    std::string towers =
        "5 10 3 0 5 0 0 0 0 0 3 11 4 0 6 0 0 0 0 0 1 12 5 0 7 0 0 0 0 0 1 "
        "13 6 0 0 0 0 0 0 0 1 14 7 0 0 0 0 0 0 0 1 ";
    std::string boosts = "30 2 40 50 0 0 ";
    std::string medals = "1 4 2 1 1 0 ";
    std::string tail = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
    std::string Text() const {
        return head + units + heroHead + hero0 + hero1 + artifacts + towers + boosts + medals +
               tail;
    }
};

TEST_F(SaveLoadTest, OlderSmallerRecordKeepsDefaultsForWhatItLacks) {
    StorePlain(OlderRecord{}.Text());
    CCommon::Load();

    EXPECT_EQ(CCommon::curGold, Decimal(5000));
    EXPECT_EQ(CCommon::curGem, 12);
    EXPECT_EQ(CCommon::curTowerIdx, 1);
    // The first three levels come from the record. Soldiers 3 to 7 keep the new-game values, which
    // are 1 for the next two and 0 for the rest.
    const int levels[] = {4, 3, 2, 1, 1, 0, 0, 0};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(CCommon::unit[i].level, Decimal(levels[i])) << i;
    EXPECT_EQ(CCommon::curSelectedHeroIndex, 1);
    EXPECT_EQ(CCommon::hero[0].unitData.level, Decimal(5));
    // The slots are stored as pairs of level and wait, so 1 0 2 0 gives levels 1 and 2. The two
    // slots beyond the record's four stay 0.
    EXPECT_EQ(CCommon::hero[0].skillLevel, (std::array<int, 6>{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(CCommon::hero[1].curExp.ToString(), "0.50");
    EXPECT_EQ(CCommon::hero[2].unitData.level, Decimal(0));
    EXPECT_EQ(CCommon::artifactList, (std::vector<CArtifact>{{2, 3}}));
    // Row 4 starts with 14 and row 0 has 5 in its fourth token, the floor at difficulty 1. Row 5
    // is not in the record and stays 0.
    EXPECT_EQ(CCommon::maxFloor[0][4], 14);
    EXPECT_EQ(CCommon::maxFloor[1][0], 5);
    EXPECT_EQ(CCommon::sealedFloor[0][1], 4);
    EXPECT_EQ(CCommon::maxFloor[0][5], 0);
    EXPECT_EQ(CCommon::unlockLevel[0], 3);
    EXPECT_EQ(CCommon::unlockLevel[7], 1);  // beyond the record's five rows: the default stays
    EXPECT_EQ(CCommon::boostExpTime, 30.0f);
    EXPECT_FALSE(CCommon::isFirstRun);
    EXPECT_EQ(CCommon::boostSpeedTimeMulti, 2.0f);  // stored 0 loads as 2
    EXPECT_EQ(CCommon::hero[0].unitData.metal, 4);
    EXPECT_EQ(CCommon::hero[1].unitData.metal, 0);
    EXPECT_EQ(CCommon::unit[1].metal, 1);
    EXPECT_EQ(CCommon::unit[2].metal, 0);
    // Stats are derived from what was read.
    EXPECT_EQ(CCommon::unit[0].price, Decimal(141));
    EXPECT_TRUE(Log::All().empty());
}

TEST_F(SaveLoadTest, FirstRunTokenOtherThanTwoLoadsAsFirstRun) {
    // Only 2 clears the flag. Even x, which is no number, counts as a first run here and does not
    // make the whole record unreadable.
    for (const char* token : {"0", "1", "3", "x"}) {
        OlderRecord record;
        record.boosts = std::string("30 ") + token + " 40 50 0 0 ";
        StorePlain(record.Text());
        // Set to the opposite first, so that the flag can only become true through Load.
        CCommon::isFirstRun = false;
        CCommon::Load();
        EXPECT_TRUE(CCommon::isFirstRun) << token;
    }
}

// A stored speed factor or boost timer that would stop or hang the battle reads as a usable one,
// and says so in the log; usable values read as stored and log nothing.
TEST_F(SaveLoadTest, UnusableStoredSpeedAndTimersReadAsUsableOnes) {
    struct Case {
        const char* boosts;  // exp, first-run, speed, fairy, factor, reserved
        float exp, speed, fairy, factor;
        bool logged;
    };
    // The speed factor ends up between 1 and 10: 1e9 becomes 10 and 0.5 becomes 1, while negative,
    // infinite and NaN values fall back to 2. A stored 0 also reads as 2 but is not logged. Timers
    // that are negative, infinite or NaN become 0. Each row has at most one unusable value, so one
    // log line is the most that can be expected.
    const Case cases[] = {
        {"30 2 40 50 3 0 ", 30, 40, 50, 3, false},
        {"30 2 40 50 0 0 ", 30, 40, 50, 2, false},
        {"30 2 40 50 1e9 0 ", 30, 40, 50, 10, true},
        {"30 2 40 50 2147483647 0 ", 30, 40, 50, 10, true},
        {"30 2 40 50 inf 0 ", 30, 40, 50, 2, true},
        {"30 2 40 50 nan 0 ", 30, 40, 50, 2, true},
        {"30 2 40 50 -3 0 ", 30, 40, 50, 2, true},
        {"30 2 40 50 0.5 0 ", 30, 40, 50, 1, true},
        {"-1 2 40 50 2 0 ", 0, 40, 50, 2, true},
        {"30 2 inf 50 2 0 ", 30, 0, 50, 2, true},
        {"30 2 40 nan 2 0 ", 30, 40, 0, 2, true},
    };
    for (const Case& c : cases) {
        OlderRecord record;
        record.boosts = c.boosts;
        StorePlain(record.Text());
        // Empties the log so that the count below covers this one load only.
        Log::Take();
        CCommon::Load();
        EXPECT_EQ(CCommon::boostExpTime, c.exp) << c.boosts;
        EXPECT_EQ(CCommon::boostSpeedTime, c.speed) << c.boosts;
        EXPECT_EQ(CCommon::boostFairyTime, c.fairy) << c.boosts;
        EXPECT_EQ(CCommon::boostSpeedTimeMulti, c.factor) << c.boosts;
        EXPECT_EQ(Log::Take().size(), c.logged ? 1u : 0u) << c.boosts;
    }
}

// A late-game record as stored by an earlier build: read back and written again it must come out
// byte for byte, from either copy, so stored saves keep loading whatever the code's layout.
TEST_F(SaveLoadTest, StoredRecordIsWrittenBackByteForByte) {
    std::ifstream file(std::string(GS_SOURCE_DIR) +
                       "/tests/core/fixtures/SaveRecords/late_game.txt");
    std::string stored;
    // Reads the record without its line end, which would otherwise become part of the text. If the
    // file cannot be read the test stops here.
    ASSERT_TRUE(std::getline(file, stored));
    for (const bool enciphered : {false, true}) {
        SCOPED_TRACE(enciphered ? "enciphered copy" : "plain copy");
        // The second pass needs the save04 key gone. The plain copy is read first, so the
        // enciphered text would never be tried while the key is there.
        PlayerPrefs::DeleteAll();
        StartNewRun();
        if (enciphered) {
            PlayerPrefs::SetString("save02", AES::encrypt(stored));
        } else {
            StorePlain(stored);
        }
        CCommon::Load();
        EXPECT_TRUE(Log::All().empty());
        CCommon::Save();
        EXPECT_EQ(Spaced(PlayerPrefs::GetString("save04")), stored);
        EXPECT_EQ(AES::decrypt(PlayerPrefs::GetString("save02")), stored);
    }
}

TEST_F(SaveLoadTest, PlainCopyWinsOverTheEncipheredOne) {
    PlayerPrefs::SetString("save02", AES::encrypt(Spaced(OlderRecord{}.Text())));
    OlderRecord plain;
    // The two copies differ only in their gold, 777 against 5000, so the amount tells which one
    // was read.
    plain.head = "777 12 1 ";
    StorePlain(plain.Text());
    CCommon::Load();
    EXPECT_EQ(CCommon::curGold, Decimal(777));
}

TEST_F(SaveLoadTest, EncipheredCopyAloneIsRead) {
    PlayerPrefs::SetString("save02", AES::encrypt(OlderRecord{}.Text()));
    CCommon::Load();
    EXPECT_EQ(CCommon::curGold, Decimal(5000));
    EXPECT_EQ(CCommon::hero[0].unitData.level, Decimal(5));
}

TEST_F(SaveLoadTest, HeroWaitIsTheTimeStillLeft) {
    OlderRecord record;
    // The third hero token is the moment the wait ends, not its length. An end 5 seconds ago must
    // give 0 and not -5, and one 90 seconds ahead gives 90.
    record.hero0 = "5 10 " + std::to_string(TicksFromNow(-5)) + " 4 1 0 2 0 0 0 0 0 ";
    record.hero1 = "2 0 " + std::to_string(TicksFromNow(90)) + " 4 0 0 0 0 0 0 0 0 ";
    StorePlain(record.Text());
    CCommon::Load();
    EXPECT_EQ(CCommon::hero[0].coolTimeMax, Decimal(0));
    EXPECT_EQ(CCommon::hero[1].coolTimeMax, Decimal(90));
}

TEST_F(SaveLoadTest, ClearedTowerGetsItsMissingRewardsBack) {
    OlderRecord record;
    record.artifacts = "0 ";
    // Nine rows: tower 1 is open but not cleared (its artifact is not handed out), boss tower 7
    // is cleared (its artifact 4 and hero index 2 are handed out).
    record.towers = "9 ";
    for (int t = 0; t < 9; ++t)
        record.towers += std::string("0 0 0 0 0 0 0 0 0 ") + (t == 7 ? "2 " : "1 ");
    StorePlain(record.Text());
    CCommon::Load();
    EXPECT_EQ(CCommon::artifactList, (std::vector<CArtifact>{{4, 1}}));
    // The record lists only two heroes, so hero 2 was at 0 and the reward raises it to 1.
    EXPECT_EQ(CCommon::hero[2].unitData.level, Decimal(1));
    EXPECT_EQ(Log::All(),
              (std::vector<std::string>{"提供丢失物品作为奖励! 4", "提供失踪的奖励英雄! 2"}));
    // The artifact counts in the stats at once, and the next save keeps the fix.
    EXPECT_EQ(CCommon::GetPassiveSkillCodeValue("hero_criticalrate"), D("0.01"));
    CCommon::Save();
    Log::Clear();
    StartNewRun();
    // Loading the corrected record must hand out nothing more: the list still has one artifact and
    // the log stays empty.
    CCommon::Load();
    EXPECT_EQ(CCommon::artifactList, (std::vector<CArtifact>{{4, 1}}));
    EXPECT_TRUE(Log::All().empty());
}

TEST_F(SaveLoadTest, WithoutARecordNothingIsReadOrLogged) {
    // The loose keys count only together with a record. Without one the level stays 0 and the
    // infinity level 1 although both keys are set; once a record is stored the same keys are read.
    PlayerPrefs::SetInt("BETTER_1", 5);
    PlayerPrefs::SetInt("INFINITY_LEVEL", 9);
    CCommon::Load();
    EXPECT_EQ(CCommon::betterArtifact1LV, 0);
    EXPECT_EQ(CCommon::curInfinityLv, 1);
    EXPECT_TRUE(Log::All().empty());

    StorePlain(OlderRecord{}.Text());
    CCommon::Load();
    EXPECT_EQ(CCommon::betterArtifact1LV, 5);
    EXPECT_EQ(CCommon::curInfinityLv, 9);
    EXPECT_EQ(CCommon::shenxiang3LV, 0);
}

// Names one group of OlderRecord through a pointer to member, together with the text that replaces
// it, so a case spoils one place and leaves the other groups valid.
struct SpoiledRecord {
    const char* name;
    std::string OlderRecord::*group;
    std::string text;
};

TEST_F(SaveLoadTest, UnreadableRecordLeavesTheStateAndKeepsABackup) {
    // The cases cover the ways a token or a count can be wrong: 3000000000 is above the 32-bit
    // limit of 2147483647, a hero has 6 skill slots and not 7, there are 50 tower rows and not 51,
    // and two spaces in a row make an empty token.
    const SpoiledRecord cases[] = {
        {"gem count with a fraction", &OlderRecord::head, "5000 12.5 1 "},
        {"soldier level not a number", &OlderRecord::units, "3 4 x 2 "},
        {"soldier level past 32 bits", &OlderRecord::units, "3 4 3000000000 2 "},
        {"soldier count past any table", &OlderRecord::units, "5000 1 1 1 "},
        {"more skill slots than a hero has", &OlderRecord::hero0,
         "5 10 0 7 1 0 2 0 0 0 0 0 0 0 0 0 "},
        {"more tower rows than the model", &OlderRecord::towers, "51 "},
        {"negative artifact count", &OlderRecord::artifacts, "-1 "},
        {"empty token", &OlderRecord::boosts, "30 2  40 50 0 0 "},
        {"record cut short", &OlderRecord::medals, "1 4 2 "},
    };
    for (const SpoiledRecord& c : cases) {
        SCOPED_TRACE(c.name);
        StartNewRun();
        // Differs from the new-game amount of 0, so a load that fails and resets the state to
        // defaults is caught as well as one that changes part of it.
        CCommon::curGold = 42;
        const ProgressState before = CCommon::State();
        // Removes the backup of the case before. Otherwise this case's text would go under the
        // next free backup name and the check of save04_bad would fail.
        PlayerPrefs::DeleteAll();
        OlderRecord record;
        record.*c.group = c.text;
        // The cut medals group promises two soldier medals and gives none. The zeros of the tail
        // would be taken for them, so the tail has to go as well.
        if (std::string(c.name) == "record cut short") record.tail.clear();
        StorePlain(record.Text());
        Log::Clear();
        CCommon::Load();
        ExpectSameProgress(CCommon::State(), before);
        EXPECT_EQ(Log::All().size(), 1u);
        EXPECT_EQ(Spaced(PlayerPrefs::GetString("save04_bad")), record.Text());
    }
}

// Taken at its word, this count would ask for 16 GB before the record runs out; it is refused at
// the count itself, as no longer than the tokens that follow it.
TEST_F(SaveLoadTest, ListCountLongerThanTheRecordIsRefusedAtTheCount) {
    OlderRecord record;
    // Still below the 32-bit limit of 2147483647, so the token is a valid number and the refusal
    // comes from the check of the count.
    record.artifacts = "2000000000 ";
    StorePlain(record.Text());
    Log::Clear();
    CCommon::Load();
    ASSERT_EQ(Log::All().size(), 1u);
    EXPECT_NE(Log::All()[0].find("\"2000000000\" is not a count of artifacts from 0 to"),
              std::string::npos)
        << Log::All()[0];
    EXPECT_TRUE(CCommon::artifactList.empty());
}

TEST_F(SaveLoadTest, DamagedPlainCopyFallsBackToTheEncipheredOne) {
    MakeLateGameProgress();
    CCommon::Save();
    const ProgressState saved = CCommon::State();
    // The first 100 characters are a correct start that ends too early. The full progress can
    // therefore only come from the enciphered copy, and the one log line is about the plain one.
    const std::string damaged = PlayerPrefs::GetString("save04").substr(0, 100);
    PlayerPrefs::SetString("save04", damaged);

    StartNewRun();
    CCommon::Load();
    ExpectSameProgress(CCommon::State(), saved);
    EXPECT_EQ(Log::All().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("save04_bad"), damaged);
}

TEST_F(SaveLoadTest, BothCopiesDamagedHoldEveryWriteUntilANewGameIsChosen) {
    MakeLateGameProgress();
    CCommon::Save();
    const std::string damagedPlain = PlayerPrefs::GetString("save04").substr(0, 300);
    const std::string damagedCipher = "not a cipher text";
    PlayerPrefs::SetString("save04", damagedPlain);
    PlayerPrefs::SetString("save02", damagedCipher);
    PlayerPrefs::Save();

    // Opening the store again takes its content from the file, which shows what was really written
    // and drops what was only in memory.
    PlayerPrefs::Open(PrefsFile());
    StartNewRun();
    CCommon::Load();
    // One line for each copy that could not be read.
    EXPECT_EQ(Log::All().size(), 2u);
    EXPECT_TRUE(CCommon::progressUnreadable);
    // The backups were flushed at once, and the save on quit writes nothing.
    CCommon::Save();
    // Any preference is held back, not just progress. The key is set and flushed here, yet it is
    // absent once the file is read again.
    PlayerPrefs::SetInt("language", 3);
    PlayerPrefs::Save();
    PlayerPrefs::Open(PrefsFile());
    EXPECT_EQ(PlayerPrefs::GetString("save04"), damagedPlain);
    EXPECT_EQ(PlayerPrefs::GetString("save02"), damagedCipher);
    EXPECT_EQ(PlayerPrefs::GetString("save04_bad"), damagedPlain);
    EXPECT_EQ(PlayerPrefs::GetString("save02_bad"), damagedCipher);
    EXPECT_FALSE(PlayerPrefs::HasKey("language"));

    StartNewRun();
    CCommon::Load();
    // Choosing a new game ends the hold and writes a fresh record at once, which the reopened file
    // confirms. The backups must outlive this step, as they are all that is left of the old
    // progress.
    CCommon::StartNewGame();
    EXPECT_FALSE(CCommon::progressUnreadable);
    PlayerPrefs::Open(PrefsFile());
    EXPECT_EQ(Spaced(PlayerPrefs::GetString("save04")), NewGameRecord("0"));
    // The loose keys are intact and read, so the new game does not wipe them as well.
    EXPECT_EQ(CCommon::betterArtifact3LV, 3);
    EXPECT_EQ(CCommon::curInfinityLv, 37);
    EXPECT_EQ(PlayerPrefs::GetString("save04_bad"), damagedPlain);
    EXPECT_EQ(PlayerPrefs::GetString("save02_bad"), damagedCipher);
    EXPECT_EQ(PlayerPrefs::GetInt("BETTER_3"), 3);
}

TEST_F(SaveLoadTest, RestoreBackupLoadsTheNewestReadableBackup) {
    OlderRecord older;
    PlayerPrefs::SetString("save04_bad", Spaced(older.Text()));  // readable, older
    older.head = "777 12 1 ";
    // Stored as save04 only to get the text in its k form, which is then copied to the second
    // backup. The key is overwritten with a damaged record further down.
    StorePlain(older.Text());
    PlayerPrefs::SetString("save04_bad2", PlayerPrefs::GetString("save04"));  // readable, newer
    PlayerPrefs::SetString("save04_bad3", "1k2k");                            // newest, unreadable
    StorePlain("1 2 ");
    PlayerPrefs::SetString("save02", "not a cipher text");
    CCommon::Load();
    // RestoreBackup is meant for this state, so the test stops if the two damaged copies did not
    // lead to it.
    ASSERT_TRUE(CCommon::progressUnreadable);

    // Backups are tried from the newest down: the third cannot be read, so the second with 777
    // gold is used, and the older one with 5000 is not reached. The restored progress is also
    // written to the file as the new save04.
    ASSERT_TRUE(CCommon::RestoreBackup());
    EXPECT_FALSE(CCommon::progressUnreadable);
    EXPECT_EQ(CCommon::curGold, Decimal(777));
    PlayerPrefs::Open(PrefsFile());
    EXPECT_EQ(PlayerPrefs::GetString("save04").substr(0, 7), "777k12k");
}

TEST_F(SaveLoadTest, RestoreBackupWithoutAReadableOneKeepsTheHold) {
    // Load backs up this text itself, so a backup does exist but is just as unreadable as the
    // record.
    StorePlain("1 2 ");
    CCommon::Load();
    EXPECT_FALSE(CCommon::RestoreBackup());
    EXPECT_TRUE(CCommon::progressUnreadable);
    EXPECT_TRUE(PlayerPrefs::WritesHeld());
}

TEST_F(SaveLoadTest, RecordPastTheTablesReadsWhatFitsAndKeepsTheRest) {
    OlderRecord record;  // two soldier types and three heroes more than the tables have
    // The counts go past the tables here, 10 soldiers against 8 and 7 heroes against 4. Unlike a
    // count of 5000 this is accepted: the entries that fit are loaded and the others are kept for
    // the next save.
    record.units = "10 4 3 2 1 1 1 1 1 9 8 ";
    record.heroHead = "1 7 ";
    record.hero1 +=
        "3 0 0 0 "
        "4 0 0 0 "
        "5 0 0 0 "
        "6 0.25 0 0 "
        "7 0 0 1 3 0 ";
    record.medals = "7 4 2 1 1 5 6 7 10 1 0 0 0 0 0 0 0 3 4 ";
    StorePlain(record.Text());
    CCommon::Load();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(Log::All().empty()) << Log::All().front();
    EXPECT_FALSE(CCommon::progressUnreadable);
    EXPECT_EQ(CCommon::curGold, Decimal(5000));
    EXPECT_EQ(CCommon::unit[7].level, Decimal(1));
    EXPECT_EQ(CCommon::hero[3].unitData.level, Decimal(4));
    EXPECT_EQ(CCommon::hero[3].unitData.metal, 1);

    CCommon::Save();
    const std::string saved = Spaced(PlayerPrefs::GetString("save04"));
    // The levels 9 and 8 of the two soldiers outside the table follow the eight known ones, and
    // the count is still 10.
    EXPECT_EQ(saved.substr(0, 32), "5000 12 1 10 4 3 2 1 1 1 1 1 9 8");
    EXPECT_NE(saved.find(" 7 5 "), std::string::npos) << saved;  // heroes, then hero 0's level
    // The last extra hero came with a single skill slot and is written with all 6. The text may
    // therefore differ from the input on the first save, and the test asks for an unchanged record
    // only from the second one on.
    EXPECT_NE(saved.find(" 7 0 0 6 3 0 0 0 "), std::string::npos) << saved;
    EXPECT_NE(saved.find(" 10 1 0 0 0 0 0 0 0 3 4 "), std::string::npos) << saved;
    // Read again under the same tables, the record comes back unchanged.
    StartNewRun();
    CCommon::Load();
    CCommon::Save();
    EXPECT_EQ(Spaced(PlayerPrefs::GetString("save04")), saved);
}

TEST_F(SaveLoadTest, LooseKeyOfTheWrongTypeIsSkippedAndTheRecordStillLoads) {
    StorePlain(OlderRecord{}.Text());
    // Text where a number is expected: the level keeps its default, one log line names the key,
    // and the next key is still read.
    PlayerPrefs::SetString("BETTER_2", "seven");
    PlayerPrefs::SetInt("BETTER_3", 4);
    CCommon::Load();
    EXPECT_EQ(CCommon::curGold, Decimal(5000));
    EXPECT_EQ(CCommon::betterArtifact2LV, 0);
    EXPECT_EQ(CCommon::betterArtifact3LV, 4);
    ASSERT_EQ(Log::All().size(), 1u);
    EXPECT_NE(Log::All()[0].find("BETTER_2"), std::string::npos);
}

TEST_F(SaveLoadTest, EveryDifferentDamagedRecordGetsItsOwnBackup) {
    StorePlain("1 2 ");
    CCommon::Load();
    StorePlain("3 4 ");
    CCommon::Load();
    // The same text as the first damaged record, which already has a backup. It gets no third one,
    // so starting again and again with one broken save does not pile up copies.
    StorePlain("1 2 ");
    CCommon::Load();
    EXPECT_EQ(PlayerPrefs::GetString("save04_bad"), "1k2k");
    EXPECT_EQ(PlayerPrefs::GetString("save04_bad2"), "3k4k");
    EXPECT_FALSE(PlayerPrefs::HasKey("save04_bad3"));
}

}  // namespace
}  // namespace gs::test
