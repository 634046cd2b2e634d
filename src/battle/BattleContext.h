#pragma once
// What belongs to one battle: its game random stream, the six battle services, the hero in play,
// the per-floor index of player units, the live soldier counts and where the fairy's rewards go.
// The battle mode owns it and attaches it to its World; battle code reaches it through the World of
// the component asking, so a new battle (a new World) starts from a fresh context and nothing
// outlives its scene. Set-up finds every service in the scene and fails, naming it, when one is
// missing.
#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "battle/FairyRewardSink.h"
#include "core/ProgressEnums.h"
#include "engine/scene/ObjectRef.h"
#include "engine/util/Random.h"

namespace gs {

class CContainerUtil;
class CDamageNumberManager;
class CEffectManager;
class CItemManager;
class CObjectPool;
class CSoundManager;
class CUnitBase;
class CUnitHero;
class GameObject;
class World;

class BattleContext {
  public:
    // Finds the services among the World's objects (std::logic_error for a missing one), starts
    // the game stream from `stream` and attaches itself to the World.
    BattleContext(World& world, const Random& stream);
    ~BattleContext();
    BattleContext(const BattleContext&) = delete;
    BattleContext& operator=(const BattleContext&) = delete;

    // The context attached to the World; std::logic_error when no battle is set up there.
    static BattleContext& Of(const World& world);
    // The same, or nullptr (for teardown, when the battle may already be gone).
    static BattleContext* Find(const World& world);
    // The context of World::Current(), for code that has no component at hand.
    static BattleContext& Current();

    // One of the six services; std::logic_error once its object is gone.
    template <class T>
    T& Service() const {
        T* service = LiveService<T>();
        if (service == nullptr)
            throw std::logic_error("battle service " + std::string(T::kObjectName) + " is gone");
        return *service;
    }

    // The same, or nullptr once its object is gone.
    template <class T>
    T* LiveService() const {
        return std::get<ComponentRef<T>>(services_).Get();
    }

    // Every roll that changes the battle's state.
    Random& GameRandom() { return random_; }
    // Starts a battle's rolls from the game stream and moves that on, so the next battle set up
    // without reseeding rolls differently.
    void StartStream(Random& gameStream);

    // The hero in battle, its object (null when none is placed) and its hero unit.
    GameObject* HeroObject() const { return hero_.Get(); }
    CUnitHero* Hero() const;
    void SetHero(GameObject* hero) { hero_ = hero; }

    // The player units per floor number, rebuilt by the battle once a second.
    void IndexPlayers(const std::vector<CUnitBase*>& players);
    const std::map<int, std::vector<ComponentRef<CUnitBase>>>& FloorPlayers() const {
        return floorPlayers_;
    }
    // True when an indexed, active player unit on the floor stands within `gap` of `x`.
    bool CheckClosetPlayerDist(int floor, float x, float gap) const;

    // Live soldiers per soldier table row.
    std::array<int, kUnitCountSlots> unitCnt{};
    // The highest floor any unit reached since the battle mode was made (over every battle of the
    // game's run, which the boss choice of the endless tower reads).
    int curMaxFloor = 0;
    void RaiseCurMaxFloor(int floor) { curMaxFloor = std::max(curMaxFloor, floor); }

    // The battle's pop-up manager once it installed itself (nullptr: uninstalled), else the
    // stand-in that logs and grants nothing.
    FairyRewardSink& FairyRewards() {
        return fairyRewards_ != nullptr ? *fairyRewards_ : missingPopup_;
    }
    void SetFairyRewards(FairyRewardSink* sink) { fairyRewards_ = sink; }

  private:
    // The indexed list of the floor, or nullptr.
    const std::vector<ComponentRef<CUnitBase>>* PlayersListedOn(int floor) const;

    World& world_;
    Random random_;
    std::tuple<ComponentRef<CObjectPool>, ComponentRef<CEffectManager>, ComponentRef<CSoundManager>,
               ComponentRef<CDamageNumberManager>, ComponentRef<CItemManager>,
               ComponentRef<CContainerUtil>>
        services_;
    ObjectRef hero_;
    std::map<int, std::vector<ComponentRef<CUnitBase>>> floorPlayers_;
    // The same lists by floor number from 0 up to the highest listed floor (nullptr: none), so
    // the monsters' look-ups every frame cost no tree search.
    std::vector<const std::vector<ComponentRef<CUnitBase>>*> floorPlayersByNumber_;
    FairyRewardSink* fairyRewards_ = nullptr;
    MissingFairyRewardPopup missingPopup_;
};

}  // namespace gs
