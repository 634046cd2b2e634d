#pragma once
// Plays the battle's effects: the nine fixed ones by id, and any other effect template by resource
// path (skills name theirs in the data). Effects come from the pool and retire themselves (their
// templates carry a CInactiveTimer), or are retired by whoever made them.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "battle/CBattleService.h"
#include "battle/PresentationEnums.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Math.h"

namespace gs {

class CEffectManager : public CBattleService<CEffectManager> {
  public:
    static constexpr std::string_view kObjectName = "EffectManager";
    static constexpr size_t kEffectCount = static_cast<size_t>(enumEffect::max);
    // The template of each effect id, in id order.
    static const std::array<std::string_view, kEffectCount> kEffectPaths;

    // The effect at `pos` with local scale `scale` (x, y); made a child of `parentObj` when given
    // (otherwise it keeps whatever parent it had).
    GameObject& Create(enumEffect id, Vec3 pos, Vec3 scale, GameObject* parentObj = nullptr);
    // The effect template at `prefabName`, loaded on first use, at `pos` with local scale `scale`;
    // its parent becomes `parentObj`, or the scene root when none is given. A path without a
    // template is logged (once) and gives nullptr.
    GameObject* Create(std::string_view prefabName, Vec3 pos, Vec3 scale,
                       GameObject* parentObj = nullptr);

  protected:
    void Awake() override;

  private:
    GameObject& Place(const PrefabRef& res, Vec3 pos, Vec3 scale);
    PrefabRef LoadByName(std::string_view prefabName);

    std::array<PrefabRef, kEffectCount> obj;
    std::map<std::string, PrefabRef, std::less<>> resList;  // null for a path that failed to load
};

}  // namespace gs
