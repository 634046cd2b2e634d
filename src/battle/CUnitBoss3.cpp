/*
 * Runs a snowball timer and a dash timer from Update_Attack. The dash is a small state machine
 * that moves position.x a little per call, so it stands still, with dashMode kept, while the
 * attack step is not running.
 */
#include "battle/CUnitBoss3.h"

#include <fmt/format.h>

#include "battle/CObjectPool.h"
#include "battle/CSnowBullet.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

constexpr std::string_view kSnowballPath = "Prefabs/Eft/eftPrefab_rollingSnow";

}  // namespace

void CUnitBoss3::LoadTemplates() { snowballRes = Resources::Load(kSnowballPath); }

void CUnitBoss3::Update_Attack() {
    FaceTheFight();
    LeaveFightBeyond(kNoticeGap);
    const float dt = FrameDelta();
    if (Elapsed(snowTime, kSnowPeriod, dt)) RollSnowball();
    if (Elapsed(dashTime, kDashPeriod, dt)) dashMode = kRushingLeft;
    Dash(dt);
}

void CUnitBoss3::RollSnowball() {
    GameObject& object = CObjectPool::Instance().GetObject(snowballRes, Owner().Position());
    auto* snowball = object.GetComponent<CSnowBullet>();
    if (snowball == nullptr) {
        Log::Write(fmt::format("{} carries no snowball: throw dropped", kSnowballPath));
        // Switched off so that an object that cannot be thrown does not stay active in the scene.
        object.SetActive(false);
        return;
    }
    snowball->Init(&Owner(), level, power, direction, false, criticalRate, criticalDamage, true);
    snowball->SetPierce();
}

void CUnitBoss3::Dash(float dt) {
    // At moveSpeed 1 the rush from 1.5 to -1.5 takes about 0.75 s and the return about 1.5 s. The
    // return ends past 1.5 wherever the rush began.
    if (dashMode == kRushingLeft) {
        position.x -= kRushSpeed * moveSpeed * dt;
        if (position.x < kRushUntilX) dashMode = kReturningRight;
    } else if (dashMode == kReturningRight) {
        position.x += kReturnSpeed * moveSpeed * dt;
        if (position.x > kReturnUntilX) dashMode = kNoDash;
    }
}

}  // namespace gs
