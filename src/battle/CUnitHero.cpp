#include "battle/CUnitHero.h"

#include <algorithm>

#include "battle/BattleContext.h"
#include "battle/CGameMode.h"
#include "battle/CObjectPool.h"
#include "battle/HeroHudLink.h"
#include "battle/HeroPlacement.h"
#include "core/CCommon.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

const Decimal kHundred = 100;
constexpr float kEvasionRoll = 0.5f;  // a hit is evaded when the roll is above this

Decimal Active(const char* code) { return CCommon::GetActiveSkillCodeValue(code); }
Decimal ActivePercent(const char* code) { return Active(code) / kHundred; }

}  // namespace

void CUnitHero::Fields(FieldVisitor& fields) {
    CUnitPlayer::Fields(fields);
    fields("heroID", heroID);
}

void CUnitHero::Awake() {
    CUnitPlayer::Awake();
    isHero = true;
}

CUnitHero* CUnitHero::InBattle() { return BattleContext::Current().Hero(); }

Decimal CUnitHero::GetPowerValue() const {
    return Decimal::One + ActivePercent("hero_power") + ActivePercent("all_power") +
           ActivePercent("hero_boost") + ActivePercent("all_boost");
}

Decimal CUnitHero::GetArmorValue() const {
    return Decimal::One + ActivePercent("hero_armor") + ActivePercent("all_armor") +
           ActivePercent("hero_boost") + ActivePercent("all_boost");
}

Decimal CUnitHero::GetHPValue() const {
    return Decimal::One + ActivePercent("hero_boost") + ActivePercent("all_boost");
}

Decimal CUnitHero::GetAtkSpeedValue() const {
    return Decimal::One + ActivePercent("hero_atk_speed");
}

float CUnitHero::GetSpeedValue() const { return 1.0f + ActivePercent("hero_speed").ToFloat(); }

// A fallen hero (still playing its death) neither heals nor is moved off a sealed floor.
void CUnitHero::Update() {
    if (!IsDead()) {
        Regenerate(FrameDelta());
        LeaveSealedFloor();
    }
    position.z = kDrawDepth;
    CUnitPlayer::Update();
}

void CUnitHero::Regenerate(float dt) {
    healTime += dt;
    if (healTime < kHealPeriod) return;
    healTime -= kHealPeriod;
    const Decimal heal = CCommon::GetPassiveSkillCodeValue("hero_timeheal");
    if (heal > Decimal::Zero) HealRate(heal);
}

// Sealing the floor under the hero sends it to the first open floor; a refused move (the jump
// cool-down, say) is asked again next frame.
void CUnitHero::LeaveSealedFloor() {
    if (Battle().Hero() != this || CGameMode::instance == nullptr) return;
    const int sealed = CGameMode::SealedFloor();
    if (curFloor > sealed) return;
    HeroPlacement::SetHero(Battle(), sealed + 1, Vec2{position.x, 0});
}

void CUnitHero::SetPush(float push) { pushBack = pushRate * push * 0.5f; }

// The hero climbs only while the player has switched climbing on; otherwise it walks its floor
// again and again.
void CUnitHero::CheckEndLine() {
    if (!isEndLineOver()) return;
    if (HeroHudLink::heroUp) ClimbAndRaiseReached();
    ReenterFloor(scale);
}

void CUnitHero::SetDamage(const CDamageData& packet) {
    if (Active("hero_god") > Decimal::Zero || Active("all_god") > Decimal::Zero) return;
    const Decimal evasion = Active("hero_evasion_50");
    if (evasion > Decimal::Zero && Battle().GameRandom().Value() > kEvasionRoll) {
        Heal(Decimal::SaturatingMul(maxHP, Decimal::One + evasion / kHundred));
        return;
    }
    CUnitPlayer::SetDamage(packet);
}

// No death sound and no soldier count: the hero leaves the battle at once and waits out its
// cool-down, unless the revival artifact spares it.
void CUnitHero::DoWhenDie() {
    if (Battle().Hero() == this) Battle().SetHero(nullptr);
    CPlayerHero* record = Record();
    if (record != nullptr && record->unitData.level > Decimal(kFreeLevels) &&
        !StartCoolTime(*record)) {
        return;
    }
    HeroHudLink::SetHeroDieEft();
}

// A revival chance of 0 never spares the hero, even on a roll of exactly 0.
bool CUnitHero::StartCoolTime(CPlayerHero& record) {
    const float seconds = DeathCoolTime(record.unitData.level);
    const float revival = (CCommon::GetPassiveSkillCodeValue("hero_revival") / kHundred).ToFloat();
    const bool revived = revival > 0 && Battle().GameRandom().Value() <= revival;
    if (revived) {
        HeroHudLink::SetHeroArtifactReviveEft();
    } else {
        record.coolTime = CCommon::GetNextTickTime(seconds);
    }
    record.coolTimeMax = Decimal::FromFloat(seconds);
    return !revived;
}

float CUnitHero::DeathCoolTime(const Decimal& heroLevel) {
    const Decimal levels =
        std::clamp(heroLevel - Decimal(kFreeLevels), Decimal::Zero, Decimal(kMaxCoolLevels));
    const Decimal discount = CCommon::GetPassiveSkillCodeValue("hero_cooltime") / kHundred;
    const Decimal seconds = Decimal::SaturatingMul(levels, Decimal::One - discount);
    return seconds.ToFloat() * kSecondsPerCoolLevel;
}

CPlayerHero* CUnitHero::Record() const {
    const auto index = static_cast<size_t>(heroID - 1);
    return heroID >= 1 && index < CCommon::hero.size() ? &CCommon::hero[index] : nullptr;
}

void CUnitHero::DoWhenDeactive() {
    if (CGameMode::instance == nullptr) return;
    GameObject& tomb =
        CObjectPool::Instance().GetObject(CGameMode::instance->GetHeroTombRes(), position);
    SendMessageTo(tomb, kSetUnitIdx, -1);
    SendMessageTo(tomb, kSetFloor, curFloor);
}

}  // namespace gs
