/*
 * Walks a player unit along its floor, lets it act on the way and moves it up a floor at the end
 * line. Update ties this together through three shared timers: hitReaction stops walking and
 * cooling down, coolTime holds back the next action, and dontMoveTIme keeps the unit standing. A
 * contact sends damage to the target and then asks it for a counter-strike, which comes back
 * through SetDamage. Throw and Summon instead start repeating tasks that use up their own
 * counters, one per tick.
 */
#include "battle/CUnitPlayer.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleContext.h"
#include "battle/CContainerUtil.h"
#include "battle/CDamageNumberManager.h"
#include "battle/CEffectManager.h"
#include "battle/CGameMode.h"
#include "battle/CSoundManager.h"
#include "battle/CUnitMonster.h"
#include "battle/UnitServices.h"
#include "core/CCommon.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

const NameId kUpdateThrowTask{"UpdateThrow"};
const NameId kUpdateSummonTask{"UpdateSummon"};
const NameId kMonsterTag{"Monster"};

constexpr float kDrawScale = 2.0f;
constexpr float kFloorBaseY = -4.75f;
constexpr float kBulletRange = 2.0f;
const Vec3 kBulletOffset{0, 0.25f, 0};
const Vec3 kHealEffectOffset{0, 0.2f, 0};
const Vec3 kNumberOffset{0, 0.4f, 0};
const Vec3 kOffstage{999999, 9999999, 0};
constexpr Vec3 kHealEffectScale{0.5f, 0.5f, 0.5f};
constexpr float kHealCoolTime = 1.5f;
constexpr float kHealStandTime = 0.75f;
constexpr float kHealThreshold = 0.7f;
constexpr float kDieSoundTime = 1.0f;
constexpr double kThrowPeriod = 1.0;
constexpr double kSummonPeriod = 0.6;

const Decimal kHundred = 100;
const Decimal kHundredth = Decimal::FromParts(1, 0, 0, false, 2);  // 0.01
const Decimal kHealerDivisor = 20;
const Decimal kShotCoolTimeValue = Decimal::FromParts(15, 0, 0, false, 1);  // 1.5 s

bool IsOddFloor(int floor) { return floor % 2 != 0; }

// An active skill value as a fraction (percent / 100). Units ask for several every frame and
// most skills are not active, so the fraction of an inactive one is worked out once.
Decimal SkillPercent(const char* code) {
    static const Decimal kInactive = Decimal::Zero / kHundred;
    const StringKeyMap<Decimal>& active = CCommon::activeSkillCodeValue;
    if (active.empty()) return kInactive;
    const auto found = active.find(std::string_view(code));
    return found == active.end() ? kInactive : found->second / kHundred;
}

// A live monster unit on an active object, or nullptr.
CUnitMonster* LivingMonster(GameObject* object) {
    if (object == nullptr || !object->ActiveInHierarchy()) return nullptr;
    CUnitMonster* monster = object->GetComponent<CUnitMonster>();
    return monster != nullptr && !monster->IsDead() ? monster : nullptr;
}

// Whether an active skill's value is above zero; none is while no skill is active, and then the
// table is not asked.
bool ActiveSkillOn(std::string_view code) {
    return !CCommon::activeSkillCodeValue.empty() &&
           CCommon::GetActiveSkillCodeValue(code) > Decimal::Zero;
}

// Empty references are skipped, and the list is cleared so that no unit is dismissed twice.
void DismissAll(std::vector<ComponentRef<CUnitPlayer>>& summons) {
    for (const ComponentRef<CUnitPlayer>& summon : summons) {
        if (summon) summon->SummonDie();
    }
    summons.clear();
}

}  // namespace

float CUnitPlayer::FloorLineY(int floor) {
    // Floors count from 1: floor 1 lies at -4.75, and with a floor height of 2 floor 3 lies at
    // -0.75.
    return static_cast<float>(floor - 1) * CCommon::floorHeight + kFloorBaseY;
}

Decimal CUnitPlayer::GetPowerValue() const {
    // Bonuses add up instead of multiplying: 20 % and 30 % give 1.5, not 1.56.
    return Decimal::One + SkillPercent("unit_power") + SkillPercent("all_power") +
           SkillPercent("unit_boost") + SkillPercent("all_boost");
}

Decimal CUnitPlayer::GetArmorValue() const {
    return Decimal::One + SkillPercent("unit_armor") + SkillPercent("all_armor") +
           SkillPercent("unit_boost") + SkillPercent("all_boost");
}

Decimal CUnitPlayer::GetHPValue() const {
    return Decimal::One + SkillPercent("unit_boost") + SkillPercent("all_boost");
}

Decimal CUnitPlayer::GetAtkSpeedValue() const {
    return Decimal::One + SkillPercent("unit_atk_speed");
}

// A skill value of 30 leaves a rate of 0.7.
Decimal CUnitPlayer::GetDamageRate() const { return Decimal::One - SkillPercent("unit_damage"); }

float CUnitPlayer::GetSpeedValue() const {
    // Asked by every soldier every frame; without an active skill the factor is exactly 1.
    if (CCommon::activeSkillCodeValue.empty()) return 1.0f;
    return 1.0f + SkillPercent("unit_speed").ToFloat();
}

void CUnitPlayer::SetLevel(const Decimal& _level, const Decimal& _power, const Decimal& _armor,
                           const Decimal& _maxHP, float _moveSpeed, float _criticalRate,
                           const Decimal& _criticalDamage, int _unitIdx) {
    CUnitBase::SetLevel(_level, _power, _armor, _maxHP, _moveSpeed, _criticalRate, _criticalDamage);
    unitIdx = _unitIdx;
    // The range test also guards the array index, and -1 marks a unit that is not counted.
    // DoWhenDie subtracts under the same test; the two must stay alike or the count drifts.
    if (unitIdx >= 0 && unitIdx < kUnitCountSlots) ++Battle().unitCnt[static_cast<size_t>(unitIdx)];
}

void CUnitPlayer::SetFloor(int _floor) {
    MoveToFloor(_floor);
    // Odd floors are entered on the left and walked to the right, even floors the other way round,
    // so a climbing unit zigzags up the tower.
    if (IsOddFloor(_floor)) {
        direction = 1;
        position.x = -kEndLine;
    } else {
        direction = -1;
        position.x = kEndLine;
    }
    Owner().SetLocalScale({-direction * kDrawScale, kDrawScale});
    position.y = FloorLineY(_floor);
    position.z = 0;
}

void CUnitPlayer::Update() {
    const float dt = FrameDelta();
    // While the delay runs even the base update is skipped, and the frame that uses it up still
    // returns.
    if (moveDelayTime > 0) {
        moveDelayTime -= dt;
        return;
    }
    CUnitBase::Update();
    // A dying unit is only kept inside the body bounds; it no longer acts, walks or climbs.
    if (IsDead()) {
        position.x = std::clamp(position.x, -kBodyBound, kBodyBound);
        return;
    }
    // Acting comes before walking, so a shot or heal that sets dontMoveTIme stops the unit in the
    // same frame. Outside the band it just walks on.
    if (position.x > -kActionBand && position.x < kActionBand) DoAction();
    // A unit reeling from a hit does not cool down either, so being struck also delays its next
    // action.
    if (hitReaction <= 0) {
        if (dontMoveTIme <= 0) {
            position.x += speedRate * dt * direction * moveSpeed * GetSpeedValue();
        } else {
            dontMoveTIme -= dt;
        }
        // The cool-down runs while the unit stands as well as while it walks.
        if (coolTime > 0) coolTime -= dt;
        CheckEndLine();
    }
    ApplyPosToTransform();
}

bool CUnitPlayer::isEndLineOver() const {
    return direction > 0 ? position.x > kEndLine : position.x < -kEndLine;
}

void CUnitPlayer::CheckEndLine() {
    if (!isEndLineOver()) return;
    ClimbAndRaiseReached();
    ReenterFloor(kDrawScale);
}

void CUnitPlayer::ClimbAndRaiseReached() {
    // On the top floor nothing changes here, so the unit keeps its direction and walks that floor
    // again.
    if (curFloor < CGameMode::TopFloor()) {
        MoveToFloor(curFloor + 1);
        // Reads curFloor after the move, so the new floor is the one reported.
        Battle().RaiseCurMaxFloor(curFloor);
        direction = -direction;
    }
    int& reached = CGameMode::ReachedFloor();
    // The maximum keeps the reached floor from falling when a unit crosses a lower one.
    reached = std::max(reached, curFloor);
}

void CUnitPlayer::ReenterFloor(float drawScale) {
    // The unit comes back in on the side behind its direction: walking right it starts at
    // -kReentryX. ClimbAndRaiseReached must therefore have turned the direction already.
    position.x = -direction * kReentryX;
    position.y = FloorLineY(curFloor);
    const Vec2 drawn = Owner().LocalScale();
    // Only the x scale is rewritten, to mirror the sprite; the height stays as it was.
    Owner().SetLocalScale({-direction * drawScale, drawn.y});
}

void CUnitPlayer::DoAction() {
    // Unit types other than these two do nothing here and fight through contact alone.
    if (coolTime > 0) return;
    if (type == enumUnitType::bulletFire)
        FireBullet();
    else if (type == enumUnitType::healer)
        HealAlly();
}

void CUnitPlayer::FireBullet() {
    CUnitMonster* target = nullptr;
    for (GameObject* object : UnitServices::FloorMonsters(curFloor)) {
        CUnitMonster* monster = LivingMonster(object);
        if (monster == nullptr) continue;
        // Multiplying by the direction makes the distance positive in front of the unit: walking
        // left at x 1.5, a monster at 0.5 is 1 ahead. The first monster in range is taken, not the
        // nearest.
        const float ahead = (monster->position.x - position.x) * direction;
        if (ahead >= 0 && ahead <= kBulletRange) {
            target = monster;
            break;
        }
    }
    // No cool-down is set without a target, so the search repeats on the next frame.
    if (target == nullptr || !bulletObj) return;

    const Decimal pushSkill =
        isHero ? CCommon::GetActiveSkillCodeValue("hero_bullet_push") : Decimal::Zero;
    const Decimal bonus =
        pushSkill > Decimal::Zero ? Decimal::One + pushSkill / kHundred : Decimal::One;
    UnitServices::BulletShot shot = OwnShot(
        Decimal::SaturatingAdd(Decimal::SaturatingMul(power, GetPowerValue()), bonus), true);
    if (isHero) {
        const Decimal bomb = CCommon::GetActiveSkillCodeValue("hero_bullet_bomb");
        // A bomb value makes the shot pierce even without the pierce skill; a value of 50 gives a
        // splash rate of 0.5.
        shot.pierce =
            CCommon::GetActiveSkillCodeValue("hero_pierce") > Decimal::Zero || bomb > Decimal::Zero;
        if (bomb > Decimal::Zero) shot.splashRate = bomb / kHundred;
        shot.push = pushSkill > Decimal::Zero;
    }
    UnitServices::FireBullet(bulletObj, Owner().Position() + kBulletOffset, shot);
    coolTime = (kShotCoolTimeValue / GetAtkSpeedValue()).ToFloat();
    // Both timers start equal and run down together, so the shooter stands until it is ready
    // again. An attack speed factor of 1.25 turns 1.5 s into 1.2 s.
    dontMoveTIme = coolTime;
}

// Copies the shooter's level and critical values as they are at the moment of firing. Straight
// bullets pass autoMove as true, guided throws as false.
UnitServices::BulletShot CUnitPlayer::OwnShot(const Decimal& damage, bool autoMove) {
    UnitServices::BulletShot shot;
    shot.shooter = &Owner();
    shot.level = level;
    shot.damage = damage;
    shot.direction = direction;
    shot.isPlayer = true;
    shot.criticalRate = criticalRate;
    shot.criticalDamage = criticalDamage;
    shot.autoMove = autoMove;
    return shot;
}

void CUnitPlayer::HealAlly() {
    // Searching by the healer's own tag keeps the heal on its own side.
    for (CUnitBase* unit : CContainerUtil::UnitsOnFloor(Owner().Tag(), curFloor)) {
        // Exactly 0.7 still qualifies. The first such unit gets the whole heal, and when there is
        // none the healer walks on without a cool-down.
        if (unit->IsDead() || unit->hpRate > kHealThreshold) continue;
        unit->Heal(power);
        coolTime = kHealCoolTime;
        dontMoveTIme = kHealStandTime;
        CEffectManager::Instance().Create(enumEffect::heal, Owner().Position() + kHealEffectOffset,
                                          kHealEffectScale);
        return;
    }
}

void CUnitPlayer::OnTriggerEnter(BoxCollider2D& other) {
    GameObject& target = other.Owner();
    // A unit that is dying or reeling from a hit does not strike on contact, nor does it strike an
    // inactive target.
    if (curHP.Sign() <= 0 || IsDead() || hitReaction > 0 || !target.ActiveInHierarchy()) return;
    ContactAttack(target);
}

void CUnitPlayer::ContactAttack(GameObject& target) {
    // The packet is held by reference and changed in place, so both divisions must come before it
    // is sent. A cursed healer with 100 damage deals 100 / 2 / 20 = 2.5.
    CDamageData& packet = FillOwnPacket(Decimal::SaturatingMul(power, GetPowerValue()));
    if (curseTime > 0) packet.damage = packet.damage / Decimal(2);
    if (type == enumUnitType::healer) packet.damage = packet.damage / kHealerDivisor;
    if (!isHero) {
        StealLife(packet.damage);
    } else if (CCommon::betterArtifact2LV > 0 &&
               Battle().GameRandom().Value() <
                   (1.0f + 0.1f * static_cast<float>(CCommon::betterArtifact2LV)) * 0.01f) {
        UnitServices::CastHeroLightning();
    }
    SendMessageTo(target, kSetDamage, packet);
    GameObject* self = &Owner();
    // The hit goes first and this request second; it carries the attacker so that the target knows
    // whom to strike back.
    SendMessageTo(target, kSetDamageToPlayer, self);
}

void CUnitPlayer::StealLife(const Decimal& damage) {
    if (CCommon::betterArtifact6LV <= 0) return;
    // A hit of 500 at artifact level 4 heals 500 * 5 * 0.01 = 25.
    const Decimal heal =
        Decimal::SaturatingMul(damage, Decimal(CCommon::betterArtifact6LV + 1)) * kHundredth;
    if (heal > Decimal::Zero) Heal(heal);
}

void CUnitPlayer::SetDamage(const CDamageData& packet) {
    // Invulnerability ends the call here, so no number appears and no damage is returned.
    if (ActiveSkillOn("unit_god") || ActiveSkillOn("all_god")) return;
    const int dodgeLevel = CCommon::betterArtifact1LV;
    const bool dodged = !isHero && dodgeLevel > 0 &&
                        Battle().GameRandom().Value() < static_cast<float>(dodgeLevel + 1) * 0.01f;
    if (!dodged) CUnitBase::SetDamage(packet);
    CDamageNumberManager::Instance().Create(lastDamage, Owner().Position() + kNumberOffset,
                                            CDamageNumberManager::kDamageToPlayer);
    ReturnDamage(packet);
}

void CUnitPlayer::ReturnDamage(const CDamageData& packet) {
    if (CCommon::activeSkillCodeValue.empty()) return;
    const Decimal returned = CCommon::GetActiveSkillCodeValue("all_damage_return");
    GameObject* attacker = packet.from.Get();
    if (returned <= Decimal::Zero || attacker == nullptr || !damageData.from) return;
    // Worked out from the packet's damage and not from lastDamage: a value of 30 on a packet of
    // 200 sends back 260.
    const Decimal damage =
        Decimal::SaturatingMul(packet.damage, Decimal::One + returned / kHundred);
    SendMessageTo(attacker, kSetDamage, FillOwnPacket(damage));
}

void CUnitPlayer::DoWhenDie() {
    CSoundManager::Instance().Create(enumSound::diePlayer, Owner().Position(), kDieSoundTime);
    if (unitIdx >= 0 && unitIdx < kUnitCountSlots) --Battle().unitCnt[static_cast<size_t>(unitIdx)];
}

void CUnitPlayer::DoWhenDeactive() {
    GameObject* tomb = UnitServices::TakeTomb(position);
    SendMessageTo(tomb, kSetUnitIdx, unitIdx);
    SendMessageTo(tomb, kSetFloor, curFloor);
}

void CUnitPlayer::Throw(const std::string& prefabName, float time, const Decimal& powerRate) {
    // The fields are set before the task starts because its first tick has no delay.
    throwTime = time;
    throwPrefabName = prefabName;
    throwPowerRate = powerRate;
    InvokeRepeating(kUpdateThrowTask, 0.0, kThrowPeriod, &CUnitPlayer::UpdateThrow,
                    TaskOptions{.cancelOnDisable = true});
}

void CUnitPlayer::UpdateThrow() {
    if (throwTime <= 0) return;
    // The counter drops even when there is no hero or target, so a missed tick is not made up
    // later. A time of 2.5 allows three ticks.
    throwTime -= 1;
    const CUnitPlayer* hero = UnitServices::HeroUnit();
    if (hero == nullptr) return;
    CUnitMonster* target = nullptr;
    for (GameObject* object : CContainerUtil::FindGameObjectsWithTag(kMonsterTag)) {
        CUnitMonster* monster = LivingMonster(object);
        // The floor is compared with the hero's, not the thrower's: with the hero on floor 7,
        // monsters on floors 6 to 8 qualify.
        if (monster != nullptr && std::abs(monster->curFloor - hero->curFloor) <= 1) {
            target = monster;
            break;
        }
    }
    if (target == nullptr) return;
    const Decimal damage = Decimal::SaturatingMul(power, GetPowerValue());
    UnitServices::ThrowGuided(throwPrefabName, Owner().Position(),
                              OwnShot(Decimal::SaturatingMul(damage, throwPowerRate), false),
                              target->Owner());
}

void CUnitPlayer::Summon(const std::string& prefabName, float time, const Decimal& rate) {
    summonTime = time;
    summonPrefabName = prefabName;
    summonRate = rate;
    // Earlier summons of the same kind leave before new ones arrive; a name without a list of its
    // own dismisses nobody.
    if (std::vector<ComponentRef<CUnitPlayer>>* summons = SummonsOfKind(prefabName)) {
        DismissAll(*summons);
    }
    InvokeRepeating(kUpdateSummonTask, 0.0, kSummonPeriod, &CUnitPlayer::UpdateSummon,
                    TaskOptions{.cancelOnDisable = true});
}

// The kind is found by a case-sensitive search in the prefab name, so renaming a prefab can detach
// it from its list.
std::vector<ComponentRef<CUnitPlayer>>* CUnitPlayer::SummonsOfKind(const std::string& prefabName) {
    if (prefabName.find("jinny") != std::string::npos) return &summonJinny;
    if (prefabName.find("wisp") != std::string::npos) return &summonWisp;
    return nullptr;
}

void CUnitPlayer::UpdateSummon() {
    if (summonTime <= 0) return;
    // One is taken per tick, not per second, so the value counts summons: 3 gives three of them
    // within 1.2 s.
    summonTime -= 1;
    GameObject* object =
        CEffectManager::Instance().Create(summonPrefabName, kOffstage, Vec3{1, 1, 1});
    CUnitPlayer* summoned = object != nullptr ? object->GetComponent<CUnitPlayer>() : nullptr;
    if (summoned == nullptr) return;
    // The rate scales power, armor and health, while speed and critical values pass unchanged. The
    // index -1 keeps summons out of the soldier count.
    summoned->SetLevel(
        level, Decimal::SaturatingMul(power, summonRate), Decimal::SaturatingMul(armor, summonRate),
        Decimal::SaturatingMul(maxHP, summonRate), moveSpeed, criticalRate, criticalDamage, -1);
    summoned->SetFloor(curFloor);
    if (std::vector<ComponentRef<CUnitPlayer>>* summons = SummonsOfKind(summonPrefabName)) {
        summons->emplace_back(summoned);
    }
    // Must follow SetFloor, which puts the unit at the floor's entrance and would undo this
    // placement beside the summoner.
    summoned->SetPosition(position);
    Log::Write("UpdateSummon");
}

}  // namespace gs
