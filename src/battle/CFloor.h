#pragma once
// One floor of the tower in battle: its background and overlays, its lock and seal state and the
// monsters that live on it. The battle mode makes one per floor, unlocks a floor when a unit
// reaches it (seven monsters, plus the boss on the top floor), steps its respawn every frame and
// seals the floors the player buys. A plain object, not a scene component.
//
// Locked (lock overlay shown, no monsters) -> unlocked (monsters, respawning) -> sealed (monsters
// removed, seal overlay shown; never unlocks or respawns again).
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"

namespace gs {

class CGameMode;
class GameObject;

class CFloor {
  public:
    static constexpr float kMaxCreateTime = 5;  // respawn interval, seconds
    static constexpr int kMaxMonster = 7;
    static constexpr float kMonsterSpreadX = 2.24f;  // monsters appear within +-this of the centre
    static constexpr float kBossX = 1.4f;
    static constexpr int kInfinityTopFloor = 400;
    static constexpr int kInfinityMidFloor = 200;

    float curCreateTime = 0;  // seconds until the next respawn may happen
    float maxCreateTime = kMaxCreateTime;
    int maxMonster = kMaxMonster;  // monsters placed at unlock; respawn below this many
    // The floor's monsters, the boss included, in order of creation. Pooled objects: they are
    // deactivated, never destroyed, while the battle runs.
    std::vector<GameObject*> monsterList;
    int curFloor = 0;
    bool seal = false;
    bool unlocked = false;
    ObjectRef floorObj;   // the background (its collider is the tap target)
    ObjectRef unlockObj;  // the lock overlay, shown while locked
    ObjectRef sealObj;    // the seal overlay, shown once sealed

    CFloor(CGameMode& mode, GameObject& background, GameObject& lockOverlay,
           GameObject& sealOverlay);

    // Sets the floor number, hides the seal overlay, unlocks without effect when `_lock` and then
    // seals when `_seal`.
    void Init(int floor, bool _lock, bool _seal);
    bool isUnlocked() const { return unlocked; }
    bool isSealed() const { return seal; }
    // Opens the floor: seven monsters, and the boss on the tower's top floor.
    void Unlock(bool effectShow);
    void Seal();
    const std::vector<GameObject*>& GetMonster() const { return monsterList; }
    // The respawn step: one monster every maxCreateTime seconds while below maxMonster.
    void Update(float frameTime);
    // Drops `go` from the list (a monster of this floor died); nothing when it is not there.
    void DeleteMonster(const GameObject& go);
    // Places one monster of a random kind at a random x.
    void Create();
    void CreateBoss();
    // Deactivates the monsters and destroys the floor's own objects.
    void Close();

    // Monsters of this floor that died (left the list through DeleteMonster).
    int KillCount() const { return killCount_; }

    // The boss template name used for the tower's boss name: the infinity tower's "boss_7" is
    // swapped by the highest floor reached since the program started.
    static std::string BossPrefabName(const std::string& towerBoss, int curMaxFloor);

  private:
    float LineY() const;
    static void SetShown(const ObjectRef& object, bool shown);

    CGameMode* mode_;
    int killCount_ = 0;
};

}  // namespace gs
