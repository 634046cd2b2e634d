#include "battle/CObjectPool.h"

#include <stdexcept>
#include <utility>

#include "engine/resources/Prefab.h"
#include "engine/scene/World.h"

namespace gs {

GameObject& CObjectPool::GetObject(const PrefabRef& res, Vec3 pos, float rotation) {
    if (!res) throw std::invalid_argument("CObjectPool::GetObject: no template");
    Entry& entry = pool[res.get()];
    if (!entry.res) entry.res = res;
    if (GameObject* reused = TakeFree(entry, pos, rotation)) return *reused;
    GameObject& made = res->Instantiate(GetWorld(), pos, rotation);
    entry.objects.emplace_back(made);
    return made;
}

GameObject& CObjectPool::GetObject(const PrefabRef& res, Vec3 pos, float rotation, float time) {
    GameObject& object = GetObject(res, pos, rotation);
    objectDisableTimer.push_back({ObjectRef(object), time});
    return object;
}

// Walks from the newest object to the oldest: objects destroyed elsewhere are dropped from the
// list, and the first inactive one is reused.
GameObject* CObjectPool::TakeFree(Entry& entry, Vec3 pos, float rotation) {
    std::vector<ObjectRef>& objects = entry.objects;
    for (size_t i = objects.size(); i-- > 0;) {
        GameObject* object = objects[i].Get();
        if (object == nullptr) {
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (object->ActiveSelf() || object->IsDestroying()) continue;
        const GameObject* parent = object->Parent();
        object->SetPosition(pos);
        object->SetLocalRotation(rotation - (parent != nullptr ? parent->Rotation() : 0.0f));
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

// The lists are taken out first: a handler run by a deactivation may ask the pool for an object.
void CObjectPool::DestroyAll() {
    const auto made = std::exchange(pool, {});
    objectDisableTimer.clear();
    for (const auto& [prefab, entry] : made) {
        for (const ObjectRef& ref : entry.objects) {
            GameObject* object = ref.Get();
            if (object == nullptr) continue;
            // At once: a bullet still in flight must not hit anything in the next battle.
            object->SetActive(false);
            GetWorld().Destroy(*object);
        }
    }
}

size_t CObjectPool::CountOf(const PrefabRef& res) const {
    const auto found = pool.find(res.get());
    if (found == pool.end()) return 0;
    size_t count = 0;
    for (const ObjectRef& object : found->second.objects) count += object ? 1 : 0;
    return count;
}

// Walks from the last timer to the first; a due entry is swapped with the last one (already
// walked) and removed before its object is deactivated, so deactivation handlers may add timers.
void CObjectPool::Update() {
    const float dt = Time().DeltaTime();
    for (size_t i = objectDisableTimer.size(); i-- > 0;) {
        SObjectDisableTimer& timer = objectDisableTimer[i];
        timer.time -= dt;
        if (timer.time > 0) continue;
        const ObjectRef due = timer.go;
        timer = objectDisableTimer.back();
        objectDisableTimer.pop_back();
        if (GameObject* object = due.Get()) object->SetActive(false);
    }
}

}  // namespace gs
