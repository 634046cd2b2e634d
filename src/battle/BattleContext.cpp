/*
 * Resolves the six battle services once, attaches the result to a World and lets battle code find
 * it from there. Find does the look-up, Of turns a miss into an exception, and Current applies Of
 * to World::Current(). IndexPlayers fills the per-floor lists that PlayersListedOn reads, so a
 * distance check covers the units listed at the last rebuild, but with their present positions.
 */
#include "battle/BattleContext.h"

#include <cmath>

#include "battle/CContainerUtil.h"
#include "battle/CDamageNumberManager.h"
#include "battle/CEffectManager.h"
#include "battle/CItemManager.h"
#include "battle/CObjectPool.h"
#include "battle/CSoundManager.h"
#include "battle/CUnitHero.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

// The service on its scene object (named after the service), active or not.
template <class T>
ComponentRef<T> FindService(const World& world) {
    GameObject* object = world.Find(T::kObjectName, FindMode::IncludeInactive);
    T* service = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (service == nullptr) {
        throw std::logic_error("battle set-up: no " + std::string(T::kObjectName) +
                               " service in the scene");
    }
    return service;
}

}  // namespace

BattleContext::BattleContext(World& world, const Random& stream)
    : world_(world),
      random_(stream),
      services_(FindService<CObjectPool>(world), FindService<CEffectManager>(world),
                FindService<CSoundManager>(world), FindService<CDamageNumberManager>(world),
                FindService<CItemManager>(world), FindService<CContainerUtil>(world)) {
    // Attaching comes after the service look-ups: when one of them throws, the World has not yet
    // been given a half-built context.
    world_.AttachContext(*this);
}

BattleContext::~BattleContext() { world_.DetachContext(*this); }

BattleContext* BattleContext::Find(const World& world) {
    return world.FindContext<BattleContext>();
}

BattleContext& BattleContext::Of(const World& world) {
    BattleContext* context = Find(world);
    if (context == nullptr) throw std::logic_error("no battle is set up in this World");
    return *context;
}

BattleContext& BattleContext::Current() {
    const World* world = World::Current();
    if (world == nullptr) throw std::logic_error("no battle: there is no World");
    return Of(*world);
}

void BattleContext::StartStream(Random& gameStream) {
    // The battle gets a copy of the stream as it stands; the single draw afterwards moves only the
    // caller's stream on.
    random_ = gameStream;
    gameStream.NextU32();
}

CUnitHero* BattleContext::Hero() const {
    GameObject* hero = hero_.Get();
    return hero != nullptr ? hero->GetComponent<CUnitHero>() : nullptr;
}

void BattleContext::IndexPlayers(const std::vector<CUnitBase*>& players) {
    floorPlayers_.clear();
    for (CUnitBase* unit : players) {
        if (unit != nullptr) floorPlayers_[unit->curFloor].emplace_back(unit);
    }
    // The numbered table points into the map's lists, so clearing the map leaves its entries
    // dangling and both must be rebuilt together. Map nodes keep their address, so the new
    // pointers hold until the next rebuild.
    floorPlayersByNumber_.clear();
    // With units on floors -1, 0 and 3, top is 3 and the table gets four slots: 0 and 3 are set, 1
    // and 2 stay null, and -1 is found through the map alone. An empty map gives no slots.
    const int top = floorPlayers_.empty() ? -1 : floorPlayers_.rbegin()->first;
    floorPlayersByNumber_.resize(static_cast<size_t>(std::max(top + 1, 0)), nullptr);
    for (const auto& [floor, units] : floorPlayers_) {
        if (floor >= 0) floorPlayersByNumber_[static_cast<size_t>(floor)] = &units;
    }
}

const std::vector<ComponentRef<CUnitBase>>* BattleContext::PlayersListedOn(int floor) const {
    if (floor >= 0) {
        const auto number = static_cast<size_t>(floor);
        return number < floorPlayersByNumber_.size() ? floorPlayersByNumber_[number] : nullptr;
    }
    const auto found = floorPlayers_.find(floor);
    return found != floorPlayers_.end() ? &found->second : nullptr;
}

bool BattleContext::CheckClosetPlayerDist(int floor, float x, float gap) const {
    const std::vector<ComponentRef<CUnitBase>>* listed = PlayersListedOn(floor);
    if (listed == nullptr) return false;
    for (const ComponentRef<CUnitBase>& ref : *listed) {
        const CUnitBase* unit = ref.Get();
        // A listed unit may have been destroyed or deactivated since the last rebuild.
        if (unit == nullptr || !unit->Owner().ActiveInHierarchy()) continue;
        if (std::abs(unit->position.x - x) <= gap) return true;
    }
    return false;
}

}  // namespace gs
