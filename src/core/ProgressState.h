#pragma once
// Every field of the shared progress state with the value a new run starts with. CCommon exposes
// them one by one; keeping them in one value lets a whole state be copied, restored and reset.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/CArtifact.h"
#include "core/CPlayerHero.h"
#include "core/CPlayerUnit.h"
#include "core/ProgressEnums.h"
#include "data/CDataBase.h"
#include "data/DataRecords.h"
#include "data/Language.h"
#include "engine/util/Decimal.h"

namespace gs {

template <class T>
using PerTower = std::array<T, kTowerSlots>;
template <class T>
using PerDifficultyTower = std::array<PerTower<T>, kDifficultyCount>;

// Towers open in a new game: the first ordinary tower and the first boss tower.
inline PerTower<int> NewGameUnlockLevels() {
    PerTower<int> levels{};
    levels[0] = 1;
    levels[7] = 1;
    return levels;
}

struct ProgressState {
    // Tower progress, [difficulty][tower].
    PerDifficultyTower<int> maxFloor{};      // highest floor reached
    PerDifficultyTower<int> sealedFloor{};   // floors sealed for good
    PerDifficultyTower<Decimal> coolTime{};  // tick time a boss tower stays closed; 0 = open
    PerTower<int> unlockLevel = NewGameUnlockLevels();  // 0 locked, 1 open ... 4 hard cleared

    enumLanguage language = enumLanguage::english;
    bool isFirstRun = true;  // start gift not taken yet
    bool isFree = true;      // edition flag
    int curGem = 0;
    Decimal curGold = 0;
    int volume = 1;  // sound on (1) or off (0)
    enumDifficulty difficulty = enumDifficulty::normal;
    Decimal goldBuyValue = 1000000;  // base gold of a gem-to-gold purchase
    float boostExpTime = 0;
    float boostSpeedTime = 0;
    float boostSpeedTimeMulti = 2;
    float boostFairyTime = 0;
    float jumpCoolTime = 0;
    std::optional<CTowerData> curTowerData;  // the current tower's record, once a battle set it
    int curTowerIdx = 0;
    int curInfinityLv = 1;
    float bossTowerTimeLimit = -1;  // seconds left in a boss tower; -1 outside boss towers
    bool isClear = false;
    bool isFail = false;
    std::vector<CPlayerUnit> unit;  // one per soldier table row
    int curHeroIdx = 0;
    int curSelectedHeroIndex = 0;
    std::vector<CPlayerHero> hero;  // one per hero table row
    StringKeyMap<Decimal> passiveSkillCodeValue;
    StringKeyMap<Decimal> activeSkillCodeValue;
    std::vector<CArtifact> artifactList;  // in the order obtained
    int betterArtifact1LV = 0;
    int betterArtifact2LV = 0;
    int betterArtifact3LV = 0;
    int betterArtifact4LV = 0;
    int betterArtifact5LV = 0;
    int betterArtifact6LV = 0;
    int betterArtifact7LV = 0;
    int betterArtifact8LV = 0;
    int betterArtifact9LV = 0;
    int betterArtifact10LV = 0;
    int shenxiang1LV = 0;
    int shenxiang2LV = 0;
    int shenxiang3LV = 0;
    int shenxiang4LV = 0;
    int shenxiang5LV = 0;
    int shenxiang6LV = 0;
    int shenxiang7LV = 0;
    int shenxiang8LV = 0;
    float onlineRewardTime = 0;  // seconds left of the day's online-gift count-down
    bool isActiveShopPop = false;
    bool isActiveBossTowerPop = false;
    bool isActiveResultUI = false;
    std::string saveFile = "save02";  // preference key of the enciphered save record
    bool progressUnreadable = false;  // no stored copy read: nothing is saved until a choice
    // Soldier and hero entries a save record lists past the end of today's tables (a table
    // shortened since it was written), kept as read and written back unchanged.
    std::vector<CPlayerUnit> unitBeyondTable;
    std::vector<CPlayerHero> heroBeyondTable;

    // Every field. (The battle's hero, per-floor index and live soldier counts are the battle
    // context's.)
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("maxFloor", r.maxFloor);
        visit("sealedFloor", r.sealedFloor);
        visit("coolTime", r.coolTime);
        visit("unlockLevel", r.unlockLevel);
        visit("language", r.language);
        visit("isFirstRun", r.isFirstRun);
        visit("isFree", r.isFree);
        visit("curGem", r.curGem);
        visit("curGold", r.curGold);
        visit("volume", r.volume);
        visit("difficulty", r.difficulty);
        visit("goldBuyValue", r.goldBuyValue);
        visit("boostExpTime", r.boostExpTime);
        visit("boostSpeedTime", r.boostSpeedTime);
        visit("boostSpeedTimeMulti", r.boostSpeedTimeMulti);
        visit("boostFairyTime", r.boostFairyTime);
        visit("jumpCoolTime", r.jumpCoolTime);
        visit("curTowerData", r.curTowerData);
        visit("curTowerIdx", r.curTowerIdx);
        visit("curInfinityLv", r.curInfinityLv);
        visit("bossTowerTimeLimit", r.bossTowerTimeLimit);
        visit("isClear", r.isClear);
        visit("isFail", r.isFail);
        visit("unit", r.unit);
        visit("curHeroIdx", r.curHeroIdx);
        visit("curSelectedHeroIndex", r.curSelectedHeroIndex);
        visit("hero", r.hero);
        visit("passiveSkillCodeValue", r.passiveSkillCodeValue);
        visit("activeSkillCodeValue", r.activeSkillCodeValue);
        visit("artifactList", r.artifactList);
        visit("betterArtifact1LV", r.betterArtifact1LV);
        visit("betterArtifact2LV", r.betterArtifact2LV);
        visit("betterArtifact3LV", r.betterArtifact3LV);
        visit("betterArtifact4LV", r.betterArtifact4LV);
        visit("betterArtifact5LV", r.betterArtifact5LV);
        visit("betterArtifact6LV", r.betterArtifact6LV);
        visit("betterArtifact7LV", r.betterArtifact7LV);
        visit("betterArtifact8LV", r.betterArtifact8LV);
        visit("betterArtifact9LV", r.betterArtifact9LV);
        visit("betterArtifact10LV", r.betterArtifact10LV);
        visit("shenxiang1LV", r.shenxiang1LV);
        visit("shenxiang2LV", r.shenxiang2LV);
        visit("shenxiang3LV", r.shenxiang3LV);
        visit("shenxiang4LV", r.shenxiang4LV);
        visit("shenxiang5LV", r.shenxiang5LV);
        visit("shenxiang6LV", r.shenxiang6LV);
        visit("shenxiang7LV", r.shenxiang7LV);
        visit("shenxiang8LV", r.shenxiang8LV);
        visit("onlineRewardTime", r.onlineRewardTime);
        visit("isActiveShopPop", r.isActiveShopPop);
        visit("isActiveBossTowerPop", r.isActiveBossTowerPop);
        visit("isActiveResultUI", r.isActiveResultUI);
        visit("saveFile", r.saveFile);
        visit("progressUnreadable", r.progressUnreadable);
        visit("unitBeyondTable", r.unitBeyondTable);
        visit("heroBeyondTable", r.heroBeyondTable);
    }
};

}  // namespace gs
