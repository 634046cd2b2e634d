/*
 * Decides and applies what a battle win brings. ClearRewards picks candidates from the tower's
 * unlock level and the difficulty, packs the non-zero ones into slots and scales them; Pay then
 * books those slots into CCommon. UnlockDifficulty, UnlockNextTower and RollBetterArtifact change
 * progress on their own and return the notice to show. ClearRewards has to run before
 * UnlockDifficulty, because raising the unlock level turns a first clear into a repeat one.
 */
#include "core/BattleResult.h"

#include <utility>
#include <vector>

#include "core/BetterArtifacts.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/util/Random.h"

namespace gs::battle_result {
namespace {

struct Candidate {
    RewardType type;
    Decimal value;
};

// The amounts of a clear: the first-clear ones when this difficulty is cleared for the first
// time, else the smaller repeat ones.
std::vector<Candidate> MoneyCandidates(const CTowerData& tower, bool firstClear) {
    if (firstClear)
        return {{RewardType::RT_GEM, tower.rewardGem}, {RewardType::RT_GOLD, tower.rewardGold}};
    return {{RewardType::RT_GEM, tower.cleard_rewardGem},
            {RewardType::RT_GOLD, tower.cleard_rewardGold}};
}

// The unlock level tells what was cleared before: 0 locked, 1 open, 2 easy cleared, 3 normal
// cleared, 4 hard cleared. Clearing a level-2 tower on normal therefore pays the first-clear
// amounts, but on easy or hard the repeat ones.
std::vector<Candidate> Candidates(const CTowerData& tower, int unlock, enumDifficulty difficulty) {
    switch (unlock) {
        case 0:
            return {};
        case 1:
            // Four candidates compete for three slots, so the order is a priority: when all four
            // are non-zero, the gold is dropped.
            return {{RewardType::RT_HERO, tower.rewardHeroID},
                    {RewardType::RT_ARTIFACT, tower.rewardArtifactID},
                    {RewardType::RT_GEM, tower.rewardGem},
                    {RewardType::RT_GOLD, tower.rewardGold}};
        case 2:
            return MoneyCandidates(tower, difficulty == enumDifficulty::normal);
        case 3:
            return MoneyCandidates(tower, difficulty == enumDifficulty::hard);
        default:
            return MoneyCandidates(tower, false);
    }
}

// The candidates greater than 0, in order, until the slots are full; `count` receives how many.
RewardSlots FillSlots(const std::vector<Candidate>& candidates, int& count) {
    RewardSlots slots;
    count = 0;
    for (const Candidate& candidate : candidates) {
        if (count == kSlots) break;
        // A zero takes no slot and the later candidates move up: hero 0, artifact 20, 5 gems and
        // 100 gold fill all three slots.
        if (candidate.value == Decimal::Zero) continue;
        CRewardData& reward = slots[static_cast<size_t>(count++)];
        reward.rewardType = candidate.type;
        reward.value = candidate.value;
    }
    return slots;
}

float MoneyFactor(enumDifficulty difficulty) {
    switch (difficulty) {
        case enumDifficulty::normal:
            return 3.0f;
        case enumDifficulty::hard:
            return 6.0f;
        default:
            return 1.0f;
    }
}

// Row `number - 1` of a table, or nullptr outside it.
template <class Row>
const Row* TableRow(const std::vector<Row>& rows, int number) {
    // Numbers count from 1, so 0 has to be refused before the subtraction below would wrap it to a
    // huge index.
    if (number < 1 || static_cast<size_t>(number) > rows.size()) return nullptr;
    return &rows[static_cast<size_t>(number - 1)];
}

// -1 marks an index that must not reach CCommon::unlockLevel; callers then return early.
int TowerSlot(int towerIdx) { return towerIdx >= 0 && towerIdx < kTowerSlots ? towerIdx : -1; }

std::string TextIfKnown(const std::string& id) {
    return CDataBase::text().contains(id) ? CDataBase::GetText(id) : std::string();
}

std::string UnlockNotice(const std::string& textId) {
    const std::string name = TextIfKnown(textId);
    if (name.empty()) return {};
    return CDataBase::GetText("uiunlock") + " : [ffbb00][ " + name + " ][-]";
}

std::string BetterNotice(int number, bool obtained) {
    const std::string name = BetterArtifacts::Caption(number);
    return CDataBase::GetText(obtained ? "uibetterget" : "uibetterlevelup", {name});
}

constexpr int kHonourBadge = 8;  // the infinity tower's own greater artifact

}  // namespace

RewardSlots ClearRewards(int towerIdx, enumDifficulty difficulty, int& count) {
    count = 0;
    const int slot = TowerSlot(towerIdx);
    if (slot < 0) return {};
    const CTowerData& tower = CDataBase::GetTowerByIdx(towerIdx);
    RewardSlots slots = FillSlots(
        Candidates(tower, CCommon::unlockLevel[static_cast<size_t>(slot)], difficulty), count);
    // SetReward multiplies value in place, so it must run just once per slot. The slots hold
    // copies, so the tower table keeps its base amounts; unfilled slots are of kind None and stay
    // as they are.
    for (CRewardData& reward : slots) reward.SetReward(difficulty);
    return slots;
}

RewardSlots NextClearRewards(int towerIdx, int& count) {
    count = 0;
    const int slot = TowerSlot(towerIdx);
    if (slot < 0) return {};
    // Levels 0 and 1 both show the first-clear list. From 2 on, easy is passed with level 2
    // because that pair selects the repeat amounts.
    const bool cleared = CCommon::unlockLevel[static_cast<size_t>(slot)] >= 2;
    return FillSlots(
        Candidates(CDataBase::GetTowerByIdx(towerIdx), cleared ? 2 : 1, enumDifficulty::easy),
        count);
}

std::string HeroIcon(int number) {
    switch (number) {
        case 6:
            return "hero_paladin";
        case 7:
            return "hero_gunner";
        case 8:
            return "hero_shaman";
        default:
            return "empty";
    }
}

std::string ArtifactIcon(int number) {
    switch (number) {
        case 20:
            return "artifact_bible";
        case 21:
            return "artifact_cloak";
        case 22:
            return "artifact_belt";
        default:
            return "empty";
    }
}

std::string UnlockDifficulty(int towerIdx, enumDifficulty difficulty) {
    const int slot = TowerSlot(towerIdx);
    if (slot < 0) return {};
    int& unlock = CCommon::unlockLevel[static_cast<size_t>(slot)];
    const int reached = static_cast<int>(difficulty) + 2;  // easy opens normal (2) ... hard 4
    // The level is raised but not lowered: clearing easy again at level 4 gives 2 and changes
    // nothing.
    if (unlock < reached) unlock = reached;
    if (difficulty == enumDifficulty::hard || towerIdx > kLastOrdinaryTower) return {};
    const char* next = difficulty == enumDifficulty::normal ? "uidifficult3" : "uidifficult2";
    return CDataBase::GetText("uiunlock") + " : [ " + CDataBase::GetText(next) + " ] " +
           CDataBase::GetText("uidifficultgrade");
}

std::optional<std::string> UnlockNextTower(int towerIdx) {
    if (towerIdx == 0)
        CCommon::unlockLevel[kInfinityTower] = std::max(CCommon::unlockLevel[kInfinityTower], 1);
    const int next = towerIdx + 1;
    if (next < 1 || next >= kTowerSlots) return std::string();
    int& unlock = CCommon::unlockLevel[static_cast<size_t>(next)];
    if (unlock == 0) unlock = 1;
    CCommon::Save();
    // Text numbers count from 1 while towers count from 0: clearing tower 0 opens tower 1, whose
    // name is towerfullname2.
    if (next <= kLastOrdinaryTower)
        return UnlockNotice("towerfullname" + std::to_string(towerIdx + 2));
    if (next == kInfinityTower) return std::string();
    if (next == kInfinityTower + 1) return std::nullopt;
    // Boss towers follow the infinity tower, so clearing 7 opens 8, named bosstowername2.
    return UnlockNotice("bosstowername" + std::to_string(towerIdx - 5));
}

int BetterArtifactChance(int towerIdx, enumDifficulty difficulty) {
    const int base = 5 + 3 * static_cast<int>(difficulty);  // 5 easy, 8 normal, 11 hard
    // Ordinary towers add 4 per index: tower 5 on hard gives 11 + 20 = 31, while later towers stay
    // at the base.
    return towerIdx <= kLastOrdinaryTower ? base + 4 * towerIdx : base;
}

std::string RollBetterArtifact(int towerIdx, enumDifficulty difficulty, Random& random) {
    // The infinity tower needs no luck: its badge gains a level on each call, and as Raise is not
    // used, kMaxLevel does not stop it.
    if (towerIdx == kInfinityTower) {
        int& level = BetterArtifacts::Level(kHonourBadge);
        const bool obtained = level == 0;
        level += 1;
        return BetterNotice(kHonourBadge, obtained);
    }
    // A miss ends after one Range call, while a hit makes a second one to pick among the open
    // artifacts; changing that order would alter what a given seed produces.
    if (random.Range(0, 100) >= BetterArtifactChance(towerIdx, difficulty)) return {};
    std::vector<int> open;
    for (int number = 1; number <= BetterArtifacts::kCount; ++number) {
        if (number != kHonourBadge && BetterArtifacts::Level(number) < BetterArtifacts::kMaxLevel)
            open.push_back(number);
    }
    if (open.empty()) return {};
    const int number = open[static_cast<size_t>(random.Range(0, static_cast<int>(open.size())))];
    // Read before Raise, which would lift a new artifact's level above 0. Raise also derives the
    // stats again and saves.
    const bool obtained = BetterArtifacts::Level(number) == 0;
    BetterArtifacts::Raise(number);
    return BetterNotice(number, obtained);
}

// Gold and gems are added as they stand, so the slots must already be scaled by SetReward, as
// those of ClearRewards are; paying the same slots twice would add them twice.
void Pay(const RewardSlots& slots) {
    for (const CRewardData& reward : slots) {
        switch (reward.rewardType) {
            case RewardType::RT_GOLD:
                CCommon::curGold += reward.value;
                break;
            case RewardType::RT_GEM:
                CCommon::curGem += reward.value.ToInt32();
                break;
            case RewardType::RT_HERO: {
                const int index = reward.value.ToInt32() - 1;
                if (index < 0 || static_cast<size_t>(index) >= CCommon::hero.size()) break;
                Decimal& level = CCommon::hero[static_cast<size_t>(index)].unitData.level;
                if (level <= Decimal::Zero) level = 1;
                break;
            }
            case RewardType::RT_ARTIFACT: {
                const CArtifactData* data = TableRow(CDataBase::artifact(), reward.value.ToInt32());
                if (data != nullptr && CCommon::GetArtifactByID(data->id) == nullptr)
                    CCommon::artifactList.push_back({data->id, 1});
                break;
            }
            case RewardType::None:
                break;
        }
    }
}

}  // namespace gs::battle_result

namespace gs {

// For heroes and artifacts, value is a table number and is left unscaled; only money is
// multiplied, so 10 gems on hard become 60, both in the text and in what Pay adds.
void CRewardData::SetReward(enumDifficulty difficulty) {
    using battle_result::TableRow;
    switch (rewardType) {
        case RewardType::RT_GOLD:
        case RewardType::RT_GEM:
            value *= Decimal::FromDouble(battle_result::MoneyFactor(difficulty));
            size = {40, 40};
            iconName = rewardType == RewardType::RT_GOLD ? "coin" : "gem";
            rewardTxt = "X" + CCommon::NumberToIntString(value);
            break;
        case RewardType::RT_HERO: {
            size = {72, 72};
            iconName = battle_result::HeroIcon(value.ToInt32());
            const CHeroData* hero = TableRow(CDataBase::hero(), value.ToInt32());
            rewardTxt = hero != nullptr ? CDataBase::GetText(hero->nameTextID) : std::string();
            break;
        }
        case RewardType::RT_ARTIFACT: {
            size = {60, 60};
            iconName = battle_result::ArtifactIcon(value.ToInt32());
            const CArtifactData* artifact = TableRow(CDataBase::artifact(), value.ToInt32());
            rewardTxt =
                artifact != nullptr ? CDataBase::GetText(artifact->nameTextCode) : std::string();
            break;
        }
        case RewardType::None:
            break;
    }
}

}  // namespace gs
