#pragma once
// The one global store of the player's progress and the run-time state every mode and screen
// shares, with its static operations: defaults, save and load, derived stats, small helpers.
#include <optional>
#include <string>
#include <string_view>

#include "core/ProgressState.h"

namespace gs {

class CCommon {
  public:
    CCommon() = delete;

    static constexpr float floorHeight = 1.9f;  // world units between two floors
    static constexpr float floorWidth = 2.8f;   // half the walkable width of a floor

  private:
    static inline ProgressState state_{};

  public:
    // The fields. Each is a name for its part of one ProgressState value (see ProgressState.h for
    // the meanings and new-run values).
    static inline PerDifficultyTower<int>& maxFloor = state_.maxFloor;
    static inline PerDifficultyTower<int>& sealedFloor = state_.sealedFloor;
    static inline PerDifficultyTower<Decimal>& coolTime = state_.coolTime;
    static inline PerTower<int>& unlockLevel = state_.unlockLevel;
    static inline enumLanguage& language = state_.language;
    static inline bool& isFirstRun = state_.isFirstRun;
    static inline bool& isFree = state_.isFree;
    static inline int& curGem = state_.curGem;
    static inline Decimal& curGold = state_.curGold;
    static inline int& volume = state_.volume;
    static inline enumDifficulty& difficulty = state_.difficulty;
    static inline Decimal& goldBuyValue = state_.goldBuyValue;
    static inline float& boostExpTime = state_.boostExpTime;
    static inline float& boostSpeedTime = state_.boostSpeedTime;
    static inline float& boostSpeedTimeMulti = state_.boostSpeedTimeMulti;
    static inline float& boostFairyTime = state_.boostFairyTime;
    static inline float& jumpCoolTime = state_.jumpCoolTime;
    static inline std::optional<CTowerData>& curTowerData = state_.curTowerData;
    static inline int& curTowerIdx = state_.curTowerIdx;
    static inline int& curInfinityLv = state_.curInfinityLv;
    static inline float& bossTowerTimeLimit = state_.bossTowerTimeLimit;
    static inline bool& isClear = state_.isClear;
    static inline bool& isFail = state_.isFail;
    static inline std::vector<CPlayerUnit>& unit = state_.unit;
    static inline int& curHeroIdx = state_.curHeroIdx;
    static inline int& curSelectedHeroIndex = state_.curSelectedHeroIndex;
    static inline std::vector<CPlayerHero>& hero = state_.hero;
    static inline StringKeyMap<Decimal>& passiveSkillCodeValue = state_.passiveSkillCodeValue;
    static inline StringKeyMap<Decimal>& activeSkillCodeValue = state_.activeSkillCodeValue;
    static inline std::vector<CArtifact>& artifactList = state_.artifactList;
    static inline int& betterArtifact1LV = state_.betterArtifact1LV;
    static inline int& betterArtifact2LV = state_.betterArtifact2LV;
    static inline int& betterArtifact3LV = state_.betterArtifact3LV;
    static inline int& betterArtifact4LV = state_.betterArtifact4LV;
    static inline int& betterArtifact5LV = state_.betterArtifact5LV;
    static inline int& betterArtifact6LV = state_.betterArtifact6LV;
    static inline int& betterArtifact7LV = state_.betterArtifact7LV;
    static inline int& betterArtifact8LV = state_.betterArtifact8LV;
    static inline int& betterArtifact9LV = state_.betterArtifact9LV;
    static inline int& betterArtifact10LV = state_.betterArtifact10LV;
    static inline int& shenxiang1LV = state_.shenxiang1LV;
    static inline int& shenxiang2LV = state_.shenxiang2LV;
    static inline int& shenxiang3LV = state_.shenxiang3LV;
    static inline int& shenxiang4LV = state_.shenxiang4LV;
    static inline int& shenxiang5LV = state_.shenxiang5LV;
    static inline int& shenxiang6LV = state_.shenxiang6LV;
    static inline int& shenxiang7LV = state_.shenxiang7LV;
    static inline int& shenxiang8LV = state_.shenxiang8LV;
    static inline float& onlineRewardTime = state_.onlineRewardTime;
    static inline bool& isActiveShopPop = state_.isActiveShopPop;
    static inline bool& isActiveBossTowerPop = state_.isActiveBossTowerPop;
    static inline bool& isActiveResultUI = state_.isActiveResultUI;
    static inline std::string& saveFile = state_.saveFile;

    // The whole state at once: a copy of it, putting one back, and the state of a new run.
    static const ProgressState& State() { return state_; }
    // The state for tools that reach its fields by name (the console's get and set).
    static ProgressState& StateForEditing() { return state_; }
    static void RestoreState(const ProgressState& state) { state_ = state; }
    static void ResetState() { state_ = ProgressState{}; }

    // Default progress: one entry per soldier and hero table row, soldier rows 0-4 and hero 0
    // bought, stats derived. Replaces the soldier and hero lists.
    static void SetDefault();
    // Sum of every maxFloor entry.
    static int GetCleardFloor();
    static bool isBossTower();
    // The hero on the field; throws std::out_of_range when curHeroIdx names none.
    static CPlayerHero& GetCurHero();
    // The first owned artifact with that id; nullptr when none is owned.
    static CArtifact* GetArtifactByID(int id);
    // Whether the gold held pays `price`. A price held at the largest number (past what a Decimal
    // holds) is never affordable, not even with a balance held there too.
    static bool CanAfford(const Decimal& price);
    // Adds gems to those held, held inside the range of an int.
    static void AddGems(int gems);

    // Short money text: 1.00K, 1.2M, ... (two decimals for K, one above, none below 1000).
    static std::string NumberToString(const Decimal& number);
    // Short reward text: 1K, 1.5K, 2.2M: one decimal only when the rest is over a tenth.
    static std::string NumberToIntString(const Decimal& number);

    // Tick time: 100-ns ticks since 0001-01-01 00:00 of the local clock (see TickTime.h).
    static Decimal GetNextTickTime(float second);
    static bool CanUseByTicks(const Decimal& ticks);
    static float GetLeftTimeFromTick(const Decimal& tick);

    // Writes the save record (plain and enciphered) and the loose keys, then flushes the store.
    static void Save();
    // Reads the save record over the current state, derives stats and reads the loose keys.
    // A record that cannot be read leaves the state as it was, is logged and kept under a backup
    // key ("save04_bad", "save02_bad") before anything can overwrite it. When no stored copy
    // reads (or the store's file itself did not read, see StoreWasUnreadable), progressUnreadable
    // is set: Save and the store write nothing until the player
    // chooses RestoreBackup or StartNewGame. A record listing more soldiers or heroes than the
    // tables reads those the tables have and keeps the rest for the next save.
    static void Load();
    // Why a store holding these copies ("save04", "save02"; empty when absent) would not load
    // its progress: the plain copy when present, otherwise the enciphered one, must read.
    // nullopt when it reads. The progress state is left as it was.
    static std::optional<std::string> FindRecordProblem(const std::string& plain,
                                                        const std::string& enciphered);
    // Loads the newest backup key that reads (plain copies first) and saves; false, with the
    // hold kept, when none reads.
    static bool RestoreBackup();
    // Drops the unreadable progress for a new game (the backup keys stay) and saves.
    static void StartNewGame();
    // Set by Load when the stored progress could not be read (see Load).
    static inline bool& progressUnreadable = state_.progressUnreadable;
    static inline std::vector<CPlayerUnit>& unitBeyondTable = state_.unitBeyondTable;
    static inline std::vector<CPlayerHero>& heroBeyondTable = state_.heroBeyondTable;

    // Passive map, then every soldier type's stats, then every hero's.
    static void Calc();
    static void CalcPassiveSkillCodeValue();
    static Decimal GetPassiveSkillCodeValue(std::string_view code);
    static void CalcActiveSkillCodeValue();
    static Decimal GetActiveSkillCodeValue(std::string_view code);

    // ---- Spending, boosts, game speed and hero skills (CCommonSpend.cpp, CCommonSkill.cpp) ----
    // Purchases that are refused (too few gems, the same boost still running) change nothing.
    // Gold one gem purchase gives: goldBuyValue x (1 + F*F/10), F = GetCleardFloor().
    static Decimal GetGoldBuyValue();
    static void BuyGold();                  // 10 gems for GetGoldBuyValue() gold
    static void BuyExpBoost();              // 10 gems for 1800 s of double experience
    static void BuyTimeBoost(float multi);  // free: 3600 s of game speed `multi`
    static void BuyAutoFairy();             // 30 gems for 3600 s of automatic fairy
    // Whether BuyExpBoost / BuyTimeBoost would grant their boost now.
    static bool CanBuyExpBoost();
    static bool CanBuyTimeBoost();
    // The game speed of the speed boost (applied by the battle while the boost runs); not saved.
    static void SpeedChange(int speed);
    // Starts skill slot `skillIdx` of the hero on the field: cool-down, running time, then the
    // battle's side (see SkillBattleLink). The caller checks the cool-down and saves.
    static void UseSkill(int skillIdx);

    // ---- Reborn (CCommonReborn.cpp) ----
    // Medals a reborn would give now, by category.
    struct RebornMetalInfo {
        int hero = 0;   // hero levels / 1000
        int unit = 0;   // soldier levels / 2000
        int tower = 0;  // difficulty clears of the ordinary towers
        int seal = 0;   // sealed floors / 200
        int total = 0;
    };
    // Where one medal went: type 0 = hero, 1 = soldier type; idx into hero or unit.
    struct RebornResult {
        int type = 0;
        int idx = 0;
    };
    static RebornMetalInfo Reborn_GetMedal();
    // Trades tower progress, levels and gold for medals, saves, and lists where each medal went
    // (empty, with nothing changed, when no medal is due).
    static std::vector<RebornResult> Reborn();
};

}  // namespace gs
