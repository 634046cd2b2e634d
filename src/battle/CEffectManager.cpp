/*
 * Places effect objects from the pool, either by a fixed id whose template is loaded on waking or
 * by a resource path looked up in a cache. Both routes end in Place, which positions and scales
 * the object; they differ in how they treat the parent and a missing template.
 */
#include "battle/CEffectManager.h"

#include <stdexcept>

#include "battle/CObjectPool.h"
#include "engine/resources/ContentError.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"

namespace gs {

const std::array<std::string_view, CEffectManager::kEffectCount> CEffectManager::kEffectPaths = {
    "Prefabs/Eft/eftPrefab_seal",        "Prefabs/Eft/EftPrefab_openLock",
    "Prefabs/Eft/eftPrefab_heal",        "Prefabs/Eft/eftPrefab_lifeUp",
    "Prefabs/Eft/eftPrefab_critical",    "Prefabs/Eft/EftPrefab_MoveFloorOut",
    "Prefabs/Eft/EftPrefab_MoveFloorIn", "Prefabs/Eft/EftPrefab_lvupLight",
    "Prefabs/Eft/eftPrefab_trap_4_warp",
};

void CEffectManager::Awake() {
    for (size_t i = 0; i < kEffectCount; ++i) obj[i] = Resources::Load(kEffectPaths[i]);
}

GameObject& CEffectManager::Create(enumEffect id, Vec3 pos, Vec3 scale, GameObject* parentObj) {
    const auto index = static_cast<size_t>(id);
    // A negative id becomes a huge index in the cast, so this one test refuses both ends of the
    // range.
    if (index >= kEffectCount) throw std::out_of_range("CEffectManager::Create: no such effect id");
    GameObject& effect = Place(obj[index], pos, scale);
    if (parentObj != nullptr) effect.SetParent(parentObj);
    return effect;
}

GameObject* CEffectManager::Create(std::string_view prefabName, Vec3 pos, Vec3 scale,
                                   GameObject* parentObj) {
    const PrefabRef res = LoadByName(prefabName);
    if (!res) return nullptr;
    GameObject& effect = Place(res, pos, scale);
    effect.SetParent(parentObj);
    return &effect;
}

GameObject& CEffectManager::Place(const PrefabRef& res, Vec3 pos, Vec3 scale) {
    GameObject& effect = CObjectPool::Instance().GetObject(res, pos);
    // Set on every use, because a pooled object may still carry the scale of its last effect.
    effect.SetLocalScale(scale.XY());
    return effect;
}

PrefabRef CEffectManager::LoadByName(std::string_view prefabName) {
    if (auto found = resList.find(prefabName); found != resList.end()) return found->second;
    PrefabRef loaded;
    try {
        loaded = Resources::Load(prefabName);
    } catch (const ContentError& error) {
        Log::Write(std::string("effect not shown: ") + error.what());
    }
    // A failed load is stored too, as a null reference, so later calls for that path return from
    // the lookup above without trying or logging again.
    resList.emplace(std::string(prefabName), loaded);
    return loaded;
}

}  // namespace gs
