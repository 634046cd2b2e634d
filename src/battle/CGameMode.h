#pragma once
// The battle mode. When the mode controller makes it current it builds the selected tower out of
// floors; while it is active it spawns the player's soldiers, keeps the per-floor index of player
// units that monsters use to notice enemies, unlocks a floor in the frame after a unit reached
// it, runs the boss-tower clock and the fairy timer and sets the simulation speed. It also owns
// the battle's formulas for a floor's monster level and a monster level's gold.
//
// Lifecycle: created once with its scene object (loads the fixed templates); activated with the
// mode (starts the three repeating tasks); Init builds the battle, Close tears it down; deactivated
// when the mode is left (cancels the tasks).
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/CFloor.h"
#include "core/CModeObject.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Math.h"
#include "engine/scene/NameId.h"
#include "engine/scene/ObjectRef.h"
#include "engine/util/Decimal.h"

namespace gs {

class BattleContext;
class CBattleControls;
class CUnitPlayer;

// Sent to the live battle screen to raise the result screen (clear or boss-tower fail).
inline const MessageId kInvokeActiveResultUI{"InvokeActiveResultUI"};

class CGameMode : public CModeObject {
  public:
    // One monster kind of the current tower.
    struct CMonsterData {
        PrefabRef res;  // "Prefabs/Monster/" + the record's prefabName
        int startFloor = 0;
        int endFloor = 0;
    };

    static constexpr double kSpawnPeriod = 0.2;
    static constexpr double kPlayerIndexPeriod = 1.0;
    static constexpr double kActiveSkillPeriod = 1.0;
    static constexpr int kSealStep = 20;
    static constexpr int kInfinityTowerFloors = 400;
    static constexpr float kFairyMinTime = 60;
    static constexpr float kFairyMaxTime = 300;
    static constexpr float kChestTrapChance = 0.01f;
    static constexpr int kSpawnCap = 9;      // a type spawns while at most this many live
    static constexpr int kDoublingCap = 19;  // a doubled spawn while at most this many live
    static constexpr float kDoubleMoveDelay = 0.2f;
    static constexpr float kManualSpeedFrom =
        5;  // a time scale set this high elsewhere is left alone
    static inline const Vec3 kOffstage{999999, 9999999, 0};
    static inline const Vec3 kFairyLocalPosition{2, 5, 1};

    static CGameMode* instance;

    CGameMode();
    ~CGameMode() override;

    std::vector<CMonsterData> monsterData;
    PrefabRef chestTrapRes;
    ObjectRef unitCamera, nearestCamera;  // the two cameras that follow the main camera
    std::vector<CFloor> floorList;        // floor 1 at index 0
    ObjectRef groundObj, skyManagerObj;
    std::vector<PrefabRef> floorBGObj;  // the current tower's floor backgrounds
    PrefabRef trapObj;
    bool isTouchDown = false, isTouchUp = false, isDrag = false;
    float startDragY = 0, dragLength = 0;
    PrefabRef bgSealRes, bgLockRes;
    std::array<PrefabRef, 10> bgFloorNumberRes;
    std::vector<PrefabRef> tombRes, heroTombRes;
    PrefabRef fairyRes;
    float fairyTime = kFairyMaxTime;  // seconds until the next fairy

    // This battle's context (its services, stream, hero and indexes).
    BattleContext& Battle() const { return *context_; }

    void Init() override;
    void Close() override;
    // Saves progress, whatever the flag.
    void Pause(bool isPause) override;

    // The floor with that 1-based number; std::out_of_range outside the tower.
    CFloor& GetFloorData(int floorIdx);
    // startLevel + levelInc x (floor - 1) of the current tower.
    Decimal GetMonsterLevelByFloor(int floor) const;
    // The base gold of a monster of that level: 11 x level + 16.
    static Decimal GetCoinDropByLevel(const Decimal& level);

    // A monster of kind `idx` (-1: a random kind; now and then a chest trap instead) on a floor.
    GameObject& CreateMonster(int idx, Vec3 pos, int floor);
    // A monster from a given template (boss summons): full strength, never a chest trap, and on no
    // floor's list.
    GameObject& CreateMonster(const PrefabRef& res, Vec3 pos, int floor);
    // Builds floor `curFloor` (background, number, overlays, traps) and appends it.
    void AddNewFloor(int curFloor);
    // Seals twenty more floors (the seal pop-up has taken the price) and saves.
    void Seal();
    // The soldier spawner tick (every 0.2 s): at most one soldier type per tick.
    void CreateUnit();
    // Rebuilds the battle's per-floor index from the live player units (every second).
    void CheckFloorHasPlayer();
    // Refreshes the active hero skills (every second), through the battle controls.
    void UpdateActiveSkill();
    // A random tomb template for a fallen soldier / hero.
    const PrefabRef& GetTombRes() const;
    const PrefabRef& GetHeroTombRes() const;
    // Counts down to the next fairy and sends it when due.
    void FairyUpdate(float frameTime);
    // Places the selected hero on a floor; swaps the hero in battle for the selected one (the
    // rules are HeroPlacement's).
    void SetHero(int floor, Vec2 point);
    void ChangeHero();

    // The reached and sealed floor of the current difficulty and tower.
    static int& ReachedFloor();
    static int& SealedFloor();
    // The current tower's top floor (0 before a battle set the tower).
    static int TopFloor();
    // Asks the live battle screen for the result screen.
    static void InvokeActiveResultUI();
    // Monsters of the floors that died this battle.
    int KillCount() const;

    void Fields(FieldVisitor& fields) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void LoadFixedResources();
    void LoadTowerResources();
    GameObject& PlaceFloorBackground(int curFloor, float y);
    void WriteFloorNumber(GameObject& background, int curFloor, float y);
    void PlaceTraps(GameObject& background, int curFloor, float y);
    // A pooled monster set to the floor's level, its stats scaled by `multiplier`.
    GameObject& SpawnMonster(const PrefabRef& res, Vec3 pos, int floor, const Decimal& multiplier);
    CUnitPlayer* SpawnSoldier(size_t type, int floor);
    int SoldierSpawnFloor();
    void UnlockReachedFloor();
    void UpdateSpeed();
    void UpdateBossTowerClock();
    void DeactivateTagged(std::string_view tag);
    void CollectCoins();

    CBattleControls* controls_ = nullptr;
    std::unique_ptr<BattleContext> context_;
};

}  // namespace gs
