#include "battle/CUnitBoss4.h"

#include "battle/BattleContext.h"
#include "battle/CContainerUtil.h"
#include "battle/CUnitBase.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

const NameId kPlayerTag{"Player"};
constexpr std::string_view kZapPath = "Prefabs/Eft/eftPrefab_hitElectricBall";

}  // namespace

void CUnitBoss4::Update_Attack() {
    FaceTheFight();
    LeaveFightBeyond(kNoticeGap);
}

void CUnitBoss4::StepAppeared(float dt) {
    if (Elapsed(hpRecoverTime, kRecoverPeriod, dt))
        RecoverLife(Decimal::SaturatingMul(maxHP, kRecoverShare));
}

// A unit returning damage (a skill) strikes back inside the zap; that hit must not zap again, or
// beast and unit would trade zaps and returns without end.
void CUnitBoss4::SetDamage(const CDamageData& packet) {
    const bool alive = curHP > Decimal::Zero && !IsDead();
    CUnitBoss::SetDamage(packet);
    if (!alive || zapping_) return;
    zapping_ = true;
    Zap();
    zapping_ = false;
}

void CUnitBoss4::Zap() {
    const std::vector<GameObject*>& players = CContainerUtil::FindGameObjectsWithTag(kPlayerTag);
    if (players.empty()) return;
    GameObject* picked = players[static_cast<size_t>(
        Battle().GameRandom().Range(0, static_cast<int>(players.size())))];
    const CUnitBase* unit = picked->GetComponent<CUnitBase>();
    if (unit == nullptr || unit->curFloor != curFloor) return;
    SetDamageToPlayer(*picked);
    PlayEffect(kZapPath, picked->Position());
}

}  // namespace gs
