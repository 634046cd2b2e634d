/*
 * Drives two independent attack timers from Update_Attack: one fires a volley of homing shots, the
 * other plays a tornado and pushes the units of the floor. The timers advance only in that method,
 * so they keep their count while it is not called.
 */
#include "battle/CUnitBoss1.h"

#include <fmt/format.h>

#include "battle/CGuideBullet.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

constexpr std::string_view kFeatherPath = "Prefabs/Eft/EftPrefab_boss_feather";
constexpr std::string_view kTornadoPath = "Eft/eftPrefab_tornado_enemy";
const Vec3 kFeatherOffset{0, 1, 0};
const Vec3 kTornadoScale{-0.5f, 0.5f, 0.5f};

}  // namespace

void CUnitBoss1::Update_Attack() {
    SetDirection(-1);
    LeaveFightBeyond(kBossNoticeGap);
    const float dt = FrameDelta();
    if (Elapsed(featherTime, kFeatherPeriod, dt)) FireFeathers();
    if (Elapsed(tornadoTime, kTornadoPeriod, dt)) RaiseTornado();
}

// One feather for each unit of the floor (at most five), fanned out from straight back.
void CUnitBoss1::FireFeathers() {
    const Decimal damage = Decimal::SaturatingMul(power, GetPowerValue());
    float angle = kFirstFeatherAngle;
    for (CUnitBase* unit : UnitsOnMyFloor(kFeathersPerVolley)) {
        GameObject* object = PlayEffect(kFeatherPath, Owner().Position() + kFeatherOffset);
        // A missing effect ends the whole volley, since the remaining shots would ask for the same
        // path.
        if (object == nullptr) return;
        auto* feather = object->GetComponent<CGuideBullet>();
        if (feather == nullptr) {
            Log::Write(fmt::format("{} carries no homing shot: volley dropped", kFeatherPath));
            object->SetActive(false);
            return;
        }
        feather->Init(&Owner(), level, damage, -direction, false, criticalRate, criticalDamage,
                      false);
        feather->SetAngle(angle);
        feather->SetTarget(&unit->Owner());
        // Five targets get -180, -212, -244, -276 and -308 degrees, in tag order.
        angle -= kFeatherSpread;
    }
}

void CUnitBoss1::RaiseTornado() {
    // This looks at all floors, so the tornado can appear with nobody on this floor to push.
    if (!AnyPlayerObject()) return;
    PlayEffect(kTornadoPath, Owner().Position(), kTornadoScale);
    for (CUnitBase* unit : UnitsOnMyFloor()) unit->SetPush(kTornadoPush);
}

}  // namespace gs
