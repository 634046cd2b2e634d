#pragma once
// The pool through which every frequently spawned battle object is recycled (units, bullets,
// coins, effects, digits). Objects are made from their template once and then deactivated by
// their users instead of destroyed; GetObject hands out an inactive one again, moved into place
// before it is activated, so its activation step (OnEnable) sees the new position and resets its
// per-life state. The pool never destroys anything itself.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/CBattleService.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Math.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class Prefab;

class CObjectPool : public CBattleService<CObjectPool> {
  public:
    static constexpr std::string_view kObjectName = "ObjectPool";

    struct SObjectDisableTimer {
        ObjectRef go;
        float time = 0;  // game seconds left before the object is deactivated
    };

    // An inactive object of the template moved to `pos`, turned to `rotation` (degrees) and
    // activated; a new one from the template when every one made so far is in use.
    GameObject& GetObject(const PrefabRef& res, Vec3 pos, float rotation = 0);
    // The same, deactivated again after `time` seconds of game time.
    GameObject& GetObject(const PrefabRef& res, Vec3 pos, float rotation, float time);

    // Objects made from the template that still exist (for checks and the console).
    size_t CountOf(const PrefabRef& res) const;
    size_t PendingTimers() const { return objectDisableTimer.size(); }
    // Destroys every object made so far (at the end of a battle), so the next battle starts from
    // fresh objects and inherits nothing its predecessor's objects carried.
    void DestroyAll();

  protected:
    void Update() override;

  private:
    struct Entry {
        PrefabRef res;  // keeps the template loaded while its objects live
        std::vector<ObjectRef> objects;
    };

    GameObject* TakeFree(Entry& entry, Vec3 pos, float rotation);

    std::unordered_map<const Prefab*, Entry> pool;
    std::vector<SObjectDisableTimer> objectDisableTimer;
};

}  // namespace gs
