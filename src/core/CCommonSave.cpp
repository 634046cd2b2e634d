// The save record: written by CCommon::Save twice (enciphered under saveFile, plain under
// "save04") beside a few loose keys, and read back by CCommon::Load.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/AES.h"
#include "core/CCommon.h"
#include "core/DecimalMath.h"
#include "core/SaveBackups.h"
#include "core/SaveRecordIo.h"
#include "core/SpeedLimits.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

constexpr std::string_view kPlainKey = "save04";
constexpr char kPlainSeparator = 'k';
constexpr std::string_view kNoRecord = "none";
constexpr int kReservedTailTokens = 16;

// Integer progress kept in keys of its own beside the record.
struct LooseIntKey {
    std::string_view key;
    int* field;
    int defaultValue;
};

const std::array<LooseIntKey, 19>& LooseIntKeys() {
    static const std::array<LooseIntKey, 19> keys = {{
        {"INFINITY_LEVEL", &CCommon::curInfinityLv, 1},
        {"BETTER_1", &CCommon::betterArtifact1LV, 0},
        {"BETTER_2", &CCommon::betterArtifact2LV, 0},
        {"BETTER_3", &CCommon::betterArtifact3LV, 0},
        {"BETTER_4", &CCommon::betterArtifact4LV, 0},
        {"BETTER_5", &CCommon::betterArtifact5LV, 0},
        {"BETTER_6", &CCommon::betterArtifact6LV, 0},
        {"BETTER_7", &CCommon::betterArtifact7LV, 0},
        {"BETTER_8", &CCommon::betterArtifact8LV, 0},
        {"BETTER_9", &CCommon::betterArtifact9LV, 0},
        {"BETTER_10", &CCommon::betterArtifact10LV, 0},
        {"SHEN_XIANG_1", &CCommon::shenxiang1LV, 0},
        {"SHEN_XIANG_2", &CCommon::shenxiang2LV, 0},
        {"SHEN_XIANG_3", &CCommon::shenxiang3LV, 0},
        {"SHEN_XIANG_4", &CCommon::shenxiang4LV, 0},
        {"SHEN_XIANG_5", &CCommon::shenxiang5LV, 0},
        {"SHEN_XIANG_6", &CCommon::shenxiang6LV, 0},
        {"SHEN_XIANG_7", &CCommon::shenxiang7LV, 0},
        {"SHEN_XIANG_8", &CCommon::shenxiang8LV, 0},
    }};
    return keys;
}

// Entry i of a table-sized list: the table's own entry, or past it one kept beyond the table
// (see ProgressState::unitBeyondTable), so a content edit never drops progress.
template <class T>
T& Slot(std::vector<T>& table, std::vector<T>& surplus, size_t i) {
    if (i < table.size()) return table[i];
    const size_t extra = i - table.size();
    if (extra >= surplus.size()) surplus.resize(extra + 1);
    return surplus[extra];
}

CPlayerUnit& UnitSlot(size_t i) { return Slot(CCommon::unit, CCommon::unitBeyondTable, i); }
CPlayerHero& HeroSlot(size_t i) { return Slot(CCommon::hero, CCommon::heroBeyondTable, i); }
size_t UnitEntries() { return CCommon::unit.size() + CCommon::unitBeyondTable.size(); }
size_t HeroEntries() { return CCommon::hero.size() + CCommon::heroBeyondTable.size(); }

template <class Io>
void TransferHero(Io& io, CPlayerHero& h) {
    io.Dec(h.unitData.level);
    io.Dec(h.curExp);
    io.Dec(h.coolTime);
    io.AfterRead([&] { h.coolTimeMax = FloatToDecimal(CCommon::GetLeftTimeFromTick(h.coolTime)); });
    const size_t slots = io.Count(kHeroSkillSlots, "skill slots");
    for (size_t k = 0; k < slots; ++k) {
        io.Int(h.skillLevel[k]);
        io.Dec(h.skillCoolTime[k]);
    }
}

template <class Io>
void TransferTowers(Io& io) {
    const size_t rows = io.Count(kTowerSlots, "tower rows");
    for (size_t t = 0; t < rows; ++t) {
        for (size_t d = 0; d < kDifficultyCount; ++d) {
            io.Int(CCommon::maxFloor[d][t]);
            io.Int(CCommon::sealedFloor[d][t]);
            io.Dec(CCommon::coolTime[d][t]);
        }
        io.Int(CCommon::unlockLevel[t]);
    }
}

// Boost timers and the speed factor as read: a damaged or hand-edited record cannot hang or stop
// the battle with them.
void CheckStoredBoosts() {
    CCommon::boostExpTime = StoredSeconds(CCommon::boostExpTime, "boostExpTime");
    CCommon::boostSpeedTime = StoredSeconds(CCommon::boostSpeedTime, "boostSpeedTime");
    CCommon::boostFairyTime = StoredSeconds(CCommon::boostFairyTime, "boostFairyTime");
    CCommon::boostSpeedTimeMulti = StoredSpeed(CCommon::boostSpeedTimeMulti);
}

// The record, field by field in record order, written (RecordOut) or read over the state
// (RecordIn, which throws SaveRecordError). Entries the record does not list (an older, smaller
// data set) keep their values when read.
template <class Io>
void TransferRecord(Io& io) {
    io.Dec(CCommon::curGold);
    io.Int(CCommon::curGem);
    io.Int(CCommon::curTowerIdx);
    const size_t soldiers = io.TableCount(UnitEntries(), "soldier types");
    for (size_t i = 0; i < soldiers; ++i) io.WholeNumber(UnitSlot(i).level);
    io.Int(CCommon::curHeroIdx);
    io.AfterRead([] { CCommon::curSelectedHeroIndex = CCommon::curHeroIdx; });
    const size_t heroes = io.TableCount(HeroEntries(), "heroes");
    for (size_t i = 0; i < heroes; ++i) TransferHero(io, HeroSlot(i));
    const size_t artifacts = io.ListSize(CCommon::artifactList, "artifacts");
    for (size_t i = 0; i < artifacts; ++i) {
        io.Int(CCommon::artifactList[i].id);
        io.Int(CCommon::artifactList[i].level);
    }
    TransferTowers(io);
    io.Float(CCommon::boostExpTime);
    io.FirstRunFlag(CCommon::isFirstRun);
    io.Float(CCommon::boostSpeedTime);
    io.Float(CCommon::boostFairyTime);
    io.Float(CCommon::boostSpeedTimeMulti);
    io.AfterRead(CheckStoredBoosts);
    io.Reserved();
    const size_t heroMedals = io.TableCount(HeroEntries(), "hero medals");
    for (size_t i = 0; i < heroMedals; ++i) io.Int(HeroSlot(i).unitData.metal);
    const size_t soldierMedals = io.TableCount(UnitEntries(), "soldier medals");
    for (size_t i = 0; i < soldierMedals; ++i) io.Int(UnitSlot(i).metal);
    io.Reserved();
    io.ReservedTail(kReservedTailTokens);
}

std::string BuildRecord() {
    RecordOut record;
    TransferRecord(record);
    return record.Text();
}

int TotalMedals() {
    long long total = 0;
    for (const CPlayerHero& h : CCommon::hero) total += h.unitData.metal;
    for (const CPlayerUnit& u : CCommon::unit) total += u.metal;
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void WriteLooseKeys() {
    PlayerPrefs::SetString("GOLD_TOTAL", CCommon::curGold.ToString());
    PlayerPrefs::SetInt("GEM_TOTAL", CCommon::curGem);
    PlayerPrefs::SetInt("TOTAL_METAL", TotalMedals());
    for (const LooseIntKey& k : LooseIntKeys()) PlayerPrefs::SetInt(k.key, *k.field);
    PlayerPrefs::SetString("ONLINE_REWARD_TIME", FloatToString(CCommon::onlineRewardTime));
}

// A cleared tower hands out its clear rewards: an artifact or hero missing from the progress
// (an older record, a lost update) is given back.
void RepairClearRewards(const CTowerData& tower) {
    if (tower.rewardArtifactID != 0 &&
        CCommon::GetArtifactByID(tower.rewardArtifactID) == nullptr) {
        Log::Write("提供丢失物品作为奖励! " + std::to_string(tower.rewardArtifactID));
        CCommon::artifactList.push_back({tower.rewardArtifactID, 1});
    }
    const int heroIndex = tower.rewardHeroID - 1;
    if (tower.rewardHeroID != 0 && heroIndex >= 0 &&
        static_cast<size_t>(heroIndex) < CCommon::hero.size()) {
        Decimal& level = CCommon::hero[static_cast<size_t>(heroIndex)].unitData.level;
        if (level <= Decimal::Zero) {
            Log::Write("提供失踪的奖励英雄! " + std::to_string(heroIndex));
            level = 1;
        }
    }
}

void RepairAllClearRewards() {
    const auto& towers = CDataBase::tower();
    const size_t rows = std::min<size_t>(towers.size(), kTowerSlots);
    for (size_t t = 0; t < rows; ++t) {
        if (CCommon::unlockLevel[t] >= 2) RepairClearRewards(towers[t]);
    }
}

// Keeps an unreadable copy under "<key>_bad" (or "<key>_bad2", ... when an older, different
// copy is kept already) and writes the store at once, so no later save can lose it.
std::string KeepBackup(std::string_view key, const std::string& text) {
    for (int n = 1;; ++n) {
        const std::string backupKey = fmt::format("{}_bad{}", key, n == 1 ? "" : std::to_string(n));
        if (PlayerPrefs::HasKey(backupKey) && PlayerPrefs::GetString(backupKey) != text) continue;
        PlayerPrefs::SetString(backupKey, text);
        PlayerPrefs::Save();
        return backupKey;
    }
}

// Reads one stored copy over the state; on failure the state is put back as it was and the
// reason is returned.
std::optional<std::string> ReadStoredCopy(const std::string& stored, bool enciphered) {
    const ProgressState before = CCommon::State();
    CCommon::unitBeyondTable.clear();  // the record read now lists its own
    CCommon::heroBeyondTable.clear();
    try {
        const std::string text = enciphered ? AES::decrypt(stored) : stored;
        SaveRecordReader tokens(text, enciphered ? ' ' : kPlainSeparator);
        RecordIn reader(tokens);
        TransferRecord(reader);
        return std::nullopt;
    } catch (const SaveRecordError& e) {
        CCommon::RestoreState(before);
        return std::string("cannot be read: ") + e.what();
    } catch (const std::invalid_argument& e) {
        CCommon::RestoreState(before);
        return std::string("cannot be deciphered: ") + e.what();
    }
}

// Reads one stored copy; on failure the copy is kept under a backup key, one line is logged and
// false returned.
bool LoadStoredCopy(std::string_view key, const std::string& stored, bool enciphered) {
    const std::optional<std::string> problem = ReadStoredCopy(stored, enciphered);
    if (!problem) return true;
    Log::Write(fmt::format("save record \"{}\" {}; kept as \"{}\"", key, *problem,
                           KeepBackup(key, stored)));
    return false;
}

// Loose integer keys stored with another type are skipped (their field keeps its value) and
// logged; the record beside them still loads.
void ReadLooseKeys() {
    for (const LooseIntKey& k : LooseIntKeys()) {
        const std::optional<std::string> type = PlayerPrefs::TypeOf(k.key);
        if (!type) {
            *k.field = k.defaultValue;
        } else if (*type == "int") {
            *k.field = PlayerPrefs::GetInt(k.key);
        } else {
            Log::Write(
                fmt::format("loose key \"{}\" holds a {}, not an int; skipped", k.key, *type));
        }
    }
}

// What follows a record read (or a choice made): rewards repaired, loose keys, stats.
void SettleLoadedProgress(bool recordRead) {
    if (recordRead) RepairAllClearRewards();
    // The loose keys hold greater-artifact and statue levels, so they are read before the stats
    // are derived.
    ReadLooseKeys();
    CCommon::Calc();
}

// Backup keys of one stored copy, newest first: "<key>_badN" ... "<key>_bad2", "<key>_bad".
std::vector<std::string> BackupKeysNewestFirst(std::string_view key) {
    std::vector<std::string> keys;
    for (int n = 1;; ++n) {
        std::string backupKey = fmt::format("{}_bad{}", key, n == 1 ? "" : std::to_string(n));
        if (!PlayerPrefs::HasKey(backupKey)) break;
        keys.push_back(std::move(backupKey));
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}

// Nothing may overwrite the stored progress until the player chooses what to do.
void HoldUnreadableProgress() {
    CCommon::progressUnreadable = true;
    PlayerPrefs::HoldWrites(true);
}

// Leaves the unreadable-progress hold: saves write the store again.
void ReleaseHold() {
    CCommon::progressUnreadable = false;
    PlayerPrefs::HoldWrites(false);
}

}  // namespace

void CCommon::Save() {
    if (progressUnreadable) {
        Log::Write(
            "progress not saved: the stored record could not be read and waits for the "
            "player's choice");
        return;
    }
    const std::string record = BuildRecord();
    PlayerPrefs::SetString(saveFile, AES::encrypt(record));
    std::string plain = record;
    std::replace(plain.begin(), plain.end(), ' ', kPlainSeparator);
    PlayerPrefs::SetString(kPlainKey, plain);
    WriteLooseKeys();
    PlayerPrefs::Save();
}

void CCommon::Load() {
    ReleaseHold();  // each load decides anew
    const std::string enciphered = PlayerPrefs::GetString(saveFile, kNoRecord);
    const std::string plain = PlayerPrefs::GetString(kPlainKey, "");
    if (enciphered == kNoRecord && plain.empty()) {
        // A store file that did not read was kept aside: its progress is not gone, only unread.
        if (StoreWasUnreadable()) HoldUnreadableProgress();
        return;
    }

    // The plain copy wins; the enciphered one stands in when the plain one is missing or
    // unreadable.
    bool loaded = !plain.empty() && LoadStoredCopy(kPlainKey, plain, false);
    if (!loaded && enciphered != kNoRecord) loaded = LoadStoredCopy(saveFile, enciphered, true);
    if (!loaded) HoldUnreadableProgress();
    SettleLoadedProgress(loaded);
}

std::optional<std::string> CCommon::FindRecordProblem(const std::string& plain,
                                                      const std::string& enciphered) {
    const ProgressState before = State();
    std::optional<std::string> problem = "is missing";
    if (!plain.empty()) {
        problem = ReadStoredCopy(plain, false);
    } else if (!enciphered.empty() && enciphered != kNoRecord) {
        problem = ReadStoredCopy(enciphered, true);
    }
    RestoreState(before);
    return problem;
}

bool CCommon::RestoreBackup() {
    std::vector<std::pair<std::string, bool>> candidates;  // key, enciphered
    for (const std::string& key : BackupKeysNewestFirst(kPlainKey))
        candidates.emplace_back(key, false);
    for (const std::string& key : BackupKeysNewestFirst(saveFile))
        candidates.emplace_back(key, true);
    for (const auto& [key, isEnciphered] : candidates) {
        if (ReadStoredCopy(PlayerPrefs::GetString(key), isEnciphered)) continue;
        Log::Write(fmt::format("progress restored from \"{}\"", key));
        ReleaseHold();
        SettleLoadedProgress(true);
        Save();
        return true;
    }
    Log::Write("no readable backup of the progress");
    return false;
}

void CCommon::StartNewGame() {
    ReleaseHold();
    unitBeyondTable.clear();
    heroBeyondTable.clear();
    SetDefault();
    SettleLoadedProgress(false);
    Save();
    Log::Write("a new game was started; the unreadable records stay kept under their backup keys");
}

}  // namespace gs
