/*
 * Runs a tomb's countdown and fade, and turns a soldier's tomb back into a soldier on request. The
 * soldier is taken from the object pool, given its stats from the soldier table and then moved to
 * the tomb's floor and position.
 */
#include "battle/CTomb.h"

#include <string>

#include "battle/CGameMode.h"
#include "battle/CObjectPool.h"
#include "battle/CUnitPlayer.h"
#include "core/CCommon.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace gs {

void CTomb::Awake() { sr = Owner().GetComponentInChildren<SpriteRenderer>(true); }

void CTomb::OnEnable() {
    time = kLifeTime;
    // The last life of a pooled tomb ended faded out, so the colour must be restored.
    if (sr != nullptr) sr->color = Color{};
}

void CTomb::Update() {
    time -= Time().SmoothDeltaTime();
    // Alpha stays 1 until 10 s remain, then falls in proportion: 5 s left gives 0.5.
    if (sr != nullptr) sr->color = Color{1, 1, 1, time >= kFadeTime ? 1 : time / kFadeTime};
    if (time <= 0) Owner().SetActive(false);
}

// The soldier counts as one more of its type, past the spawner's cap.
void CTomb::Revive() {
    if (unitIdx == -1) return;
    if (unitIdx < 0 || static_cast<size_t>(unitIdx) >= CCommon::unit.size()) {
        Log::Write("tomb of unknown soldier row " + std::to_string(unitIdx) + " not revived");
        return;
    }
    const CPlayerUnit& stats = CCommon::unit[static_cast<size_t>(unitIdx)];
    GameObject& object =
        CObjectPool::Instance().GetObject(Resources::Load(stats.res), CGameMode::kOffstage);
    CUnitPlayer* soldier = object.GetComponent<CUnitPlayer>();
    if (soldier == nullptr) {
        Log::Write(stats.res + " has no soldier");
        // Deactivating hands the unusable object back to the pool; the tomb itself stays.
        object.SetActive(false);
        return;
    }
    soldier->SetLevel(stats.level, stats.power, stats.armor, stats.maxHP, stats.moveSpeed,
                      stats.criticalRate, stats.criticalDamage, unitIdx);
    soldier->SetFloor(floor);
    soldier->SetPosition(Owner().Position());
    // Reached only after a successful revival, so a failed one leaves the tomb to run out its
    // time.
    Owner().SetActive(false);
}

}  // namespace gs
