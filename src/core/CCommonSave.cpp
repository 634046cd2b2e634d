// The save record: written by CCommon::Save twice (enciphered under saveFile, plain under
// "save04") beside a few loose keys, and read back by CCommon::Load.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "core/AES.h"
#include "core/CCommon.h"
#include "core/DecimalMath.h"
#include "core/SaveRecordTokens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

constexpr std::string_view kPlainKey = "save04";
constexpr char kPlainSeparator = 'k';
constexpr std::string_view kNoRecord = "none";
constexpr int kFirstRunDone = 2;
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

void WriteHero(SaveRecordWriter& w, const CPlayerHero& h) {
    w.Dec(h.unitData.level);
    w.Dec(h.curExp);
    w.Dec(h.coolTime);
    w.Int(kHeroSkillSlots);
    for (int k = 0; k < kHeroSkillSlots; ++k) {
        w.Int(h.skillLevel[static_cast<size_t>(k)]);
        w.Dec(h.skillCoolTime[static_cast<size_t>(k)]);
    }
}

void WriteTowers(SaveRecordWriter& w) {
    w.Int(kTowerSlots);
    for (size_t t = 0; t < kTowerSlots; ++t) {
        for (size_t d = 0; d < kDifficultyCount; ++d) {
            w.Int(CCommon::maxFloor[d][t]);
            w.Int(CCommon::sealedFloor[d][t]);
            w.Dec(CCommon::coolTime[d][t]);
        }
        w.Int(CCommon::unlockLevel[t]);
    }
}

std::string BuildRecord() {
    SaveRecordWriter w;
    w.Dec(CCommon::curGold);
    w.Int(CCommon::curGem);
    w.Int(CCommon::curTowerIdx);
    w.Int(static_cast<long long>(CCommon::unit.size()));
    for (const CPlayerUnit& u : CCommon::unit) w.Dec(Decimal::Truncate(u.level));
    w.Int(CCommon::curHeroIdx);
    w.Int(static_cast<long long>(CCommon::hero.size()));
    for (const CPlayerHero& h : CCommon::hero) WriteHero(w, h);
    w.Int(static_cast<long long>(CCommon::artifactList.size()));
    for (const CArtifact& a : CCommon::artifactList) {
        w.Int(a.id);
        w.Int(a.level);
    }
    WriteTowers(w);
    w.Float(CCommon::boostExpTime);
    w.Int(CCommon::isFirstRun ? 0 : kFirstRunDone);
    w.Float(CCommon::boostSpeedTime);
    w.Float(CCommon::boostFairyTime);
    w.Float(CCommon::boostSpeedTimeMulti);
    w.Int(0);
    w.Int(static_cast<long long>(CCommon::hero.size()));
    for (const CPlayerHero& h : CCommon::hero) w.Int(h.unitData.metal);
    w.Int(static_cast<long long>(CCommon::unit.size()));
    for (const CPlayerUnit& u : CCommon::unit) w.Int(u.metal);
    w.Int(0);
    for (int i = 0; i < kReservedTailTokens; ++i) w.Int(0);
    return w.Text();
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

void ReadLooseKeys() {
    for (const LooseIntKey& k : LooseIntKeys())
        *k.field = PlayerPrefs::GetInt(k.key, k.defaultValue);
}

void ReadHero(SaveRecordReader& r, CPlayerHero& h) {
    h.unitData.level = r.Dec();
    h.curExp = r.Dec();
    h.coolTime = r.Dec();
    h.coolTimeMax = FloatToDecimal(CCommon::GetLeftTimeFromTick(h.coolTime));
    const int slots = r.Count(kHeroSkillSlots, "skill slots");
    for (size_t k = 0; k < static_cast<size_t>(slots); ++k) {
        h.skillLevel[k] = r.Int();
        h.skillCoolTime[k] = r.Dec();
    }
}

void ReadTowers(SaveRecordReader& r) {
    const size_t rows = static_cast<size_t>(r.Count(kTowerSlots, "tower rows"));
    for (size_t t = 0; t < rows; ++t) {
        for (size_t d = 0; d < kDifficultyCount; ++d) {
            CCommon::maxFloor[d][t] = r.Int();
            CCommon::sealedFloor[d][t] = r.Int();
            CCommon::coolTime[d][t] = r.Dec();
        }
        CCommon::unlockLevel[t] = r.Int();
    }
}

// Reads the record over the state, field by field in record order; throws SaveRecordError.
// Entries the record does not list (an older, smaller data set) keep their values.
void ReadRecord(SaveRecordReader& r) {
    CCommon::curGold = r.Dec();
    CCommon::curGem = r.Int();
    CCommon::curTowerIdx = r.Int();
    const int soldiers = r.Count(static_cast<int>(CCommon::unit.size()), "soldier types");
    for (size_t i = 0; i < static_cast<size_t>(soldiers); ++i) CCommon::unit[i].level = r.Int();
    CCommon::curHeroIdx = r.Int();
    CCommon::curSelectedHeroIndex = CCommon::curHeroIdx;
    const int heroes = r.Count(static_cast<int>(CCommon::hero.size()), "heroes");
    for (size_t i = 0; i < static_cast<size_t>(heroes); ++i) ReadHero(r, CCommon::hero[i]);
    const int artifacts = r.Count(std::numeric_limits<int>::max(), "artifacts");
    CCommon::artifactList.clear();
    for (int i = 0; i < artifacts; ++i) {
        const int id = r.Int();
        const int level = r.Int();
        CCommon::artifactList.push_back({id, level});
    }
    ReadTowers(r);
    CCommon::boostExpTime = r.Float();
    CCommon::isFirstRun = r.Token() != std::to_string(kFirstRunDone);
    CCommon::boostSpeedTime = r.Float();
    CCommon::boostFairyTime = r.Float();
    const float multi = r.Float();
    CCommon::boostSpeedTimeMulti = multi > 0 ? multi : 2;
    r.Int();
    const int heroMedals = r.Count(static_cast<int>(CCommon::hero.size()), "hero medals");
    for (size_t i = 0; i < static_cast<size_t>(heroMedals); ++i)
        CCommon::hero[i].unitData.metal = r.Int();
    const int soldierMedals = r.Count(static_cast<int>(CCommon::unit.size()), "soldier medals");
    for (size_t i = 0; i < static_cast<size_t>(soldierMedals); ++i)
        CCommon::unit[i].metal = r.Int();
    r.Int();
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

// Reads one stored copy; on failure the state is put back as it was, the copy is kept under a
// backup key, one line is logged and false returned.
bool LoadStoredCopy(std::string_view key, const std::string& stored, bool enciphered) {
    const ProgressState before = CCommon::State();
    try {
        const std::string text = enciphered ? AES::decrypt(stored) : stored;
        SaveRecordReader reader(text, enciphered ? ' ' : kPlainSeparator);
        ReadRecord(reader);
        return true;
    } catch (const SaveRecordError& e) {
        CCommon::RestoreState(before);
        Log::Write(fmt::format("save record \"{}\" cannot be read: {}; kept as \"{}\"", key,
                               e.what(), KeepBackup(key, stored)));
    } catch (const std::invalid_argument& e) {
        CCommon::RestoreState(before);
        Log::Write(fmt::format("save record \"{}\" cannot be deciphered: {}; kept as \"{}\"", key,
                               e.what(), KeepBackup(key, stored)));
    }
    return false;
}

}  // namespace

void CCommon::Save() {
    const std::string record = BuildRecord();
    PlayerPrefs::SetString(saveFile, AES::encrypt(record));
    std::string plain = record;
    std::replace(plain.begin(), plain.end(), ' ', kPlainSeparator);
    PlayerPrefs::SetString(kPlainKey, plain);
    WriteLooseKeys();
    PlayerPrefs::Save();
}

void CCommon::Load() {
    const std::string enciphered = PlayerPrefs::GetString(saveFile, kNoRecord);
    const std::string plain = PlayerPrefs::GetString(kPlainKey, "");
    if (enciphered == kNoRecord && plain.empty()) return;

    // The plain copy wins; the enciphered one stands in when the plain one is missing or
    // unreadable.
    bool loaded = !plain.empty() && LoadStoredCopy(kPlainKey, plain, false);
    if (!loaded && enciphered != kNoRecord) loaded = LoadStoredCopy(saveFile, enciphered, true);
    if (loaded) RepairAllClearRewards();
    // The loose keys hold greater-artifact and statue levels, so they are read before the stats
    // are derived.
    ReadLooseKeys();
    Calc();
}

}  // namespace gs
