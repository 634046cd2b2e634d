/*
 * Carries a monster from its stat set-up to the payout at its death. SetLevel multiplies the base
 * stats by the elite, difficulty and tower factors, and powerMulti, set there for elites, later
 * scales gold and experience. Each frame Update runs the idle or the attack step according to
 * mode; both steps keep their state in aiTime and aiValue, so every switch goes through SetMode,
 * which clears them. SetLevel has to follow OnEnable, since enabling puts powerMulti back to 1.
 */
#include "battle/CUnitMonster.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleContext.h"
#include "battle/CContainerUtil.h"
#include "battle/CDamageNumberManager.h"
#include "battle/CEffectManager.h"
#include "battle/CGameMode.h"
#include "battle/CItemManager.h"
#include "battle/CSoundManager.h"
#include "battle/CUnitPlayer.h"
#include "battle/UnitLifeGauge.h"
#include "battle/UnitServices.h"
#include "core/CCommon.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

const NameId kPlayerTag{"Player"};

constexpr int kEliteFromFloor = 11;
constexpr float kEliteChance = 0.05f;
constexpr float kEliteScale = 3;
constexpr float kNormalScale = 2;
constexpr float kGemChance = 0.001f;
constexpr float kBossDeathTime = 0.001f;
constexpr float kDieSoundTime = 1.0f;
constexpr float kBlinkSpeed = 24;
constexpr int kInfinityTower = 6;
const Vec3 kNumberOffset{0, 0.4f, 0};

const Decimal kEliteFactor = 3;
const Decimal kNormalFactor = 3;
const Decimal kHardFactor = 6;
const Decimal kHundred = 100;
const Decimal kTen = 10;
const Decimal kHundredth = Decimal::FromParts(1, 0, 0, false, 2);  // 0.01

Decimal DifficultyFactor() {
    switch (CCommon::difficulty) {
        case enumDifficulty::normal:
            return kNormalFactor;
        case enumDifficulty::hard:
            return kHardFactor;
        case enumDifficulty::easy:
            break;
    }
    return Decimal::One;
}

// Experience share of a kill L levels up against a hero of level heroLevel: full at or above
// the hero, 10 % less per level below, never under 1 %.
Decimal ExperienceRate(const Decimal& L, const Decimal& heroLevel) {
    const Decimal d = L - heroLevel;
    if (d >= Decimal::Zero) return Decimal::One;
    // A level 47 kill by a level 50 hero gives d = -3 and a rate of 0.7; at level 40 the sum is 0,
    // so the floor of 0.01 applies.
    const Decimal rate = Decimal::One + d / kTen;
    return rate <= kHundredth ? kHundredth : rate;
}

// Adds experience to a hero's record; one level-up when it reaches the need. True on a level-up.
bool GainExperience(CPlayerHero& hero, const Decimal& exp) {
    hero.curExp = Decimal::SaturatingAdd(hero.curExp, exp);
    if (hero.curExp < hero.maxExp) return false;
    hero.LevelUp();
    return true;
}

}  // namespace

void CUnitMonster::Start() {
    CUnitBase::Start();
    gauge = Owner().GetComponentInChildren<UnitLifeGauge>(true);
}

// A monster enabled again starts idle, and powerMulti returns to 1 so that an earlier elite life
// does not raise the next reward.
void CUnitMonster::OnEnable() {
    mode = enumMode::idle;
    aiTime = 0;
    aiValue = 0;
    powerMulti = 1;
    CUnitBase::OnEnable();
}

void CUnitMonster::SetMode(enumMode newMode) {
    mode = newMode;
    aiValue = 0;
    aiTime = 0;
}

void CUnitMonster::SetDirection(int d) {
    direction = static_cast<float>(d);
    // The x scale takes the opposite sign of the direction: walking right at scale 2 gives (-2,
    // 2).
    Owner().SetLocalScale({-direction * scale, scale});
}

void CUnitMonster::SetLevel(const Decimal& _level, const Decimal& _power, const Decimal& _armor,
                            const Decimal& _maxHP, float _moveSpeed, float _criticalRate,
                            const Decimal& _criticalDamage) {
    // The base call stores the plain stats first, because the factors below multiply what is
    // stored.
    CUnitBase::SetLevel(_level, _power, _armor, _maxHP, _moveSpeed, _criticalRate, _criticalDamage);
    if (RollElite()) {
        // Elites keep their level while their stats triple; on hard an elite ends with 3 * 6 = 18
        // times the power but only 6 times the level.
        ApplyStatFactor(kEliteFactor, false);
        scale = kEliteScale;
        powerMulti = kElitePowerMulti;
    } else {
        scale = kNormalScale;
    }
    ApplyStatFactor(DifficultyFactor(), true);
    if (CCommon::curTowerIdx == kInfinityTower) {
        const Decimal infinityLevel = CCommon::curInfinityLv;
        // The factor grows with the square: infinity level 5 multiplies level and stats by 25.
        ApplyStatFactor(Decimal::SaturatingMul(infinityLevel, infinityLevel), true);
    }
}

bool CUnitMonster::RollElite() const {
    // Bosses draw no random number, while other monsters draw one even below floor 11. Reordering
    // the tests would shift the later rolls of the battle's random sequence.
    return !isBoss && Battle().GameRandom().Value() < kEliteChance && curFloor >= kEliteFromFloor;
}

void CUnitMonster::ApplyStatFactor(const Decimal& factor, bool withLevel) {
    if (withLevel) level = Decimal::SaturatingMul(level, factor);
    power = Decimal::SaturatingMul(power, factor);
    armor = Decimal::SaturatingMul(armor, factor);
    maxHP = Decimal::SaturatingMul(maxHP, factor);
    // Current and maximum health grow together, so the life bar's ratio stays the same.
    curHP = Decimal::SaturatingMul(curHP, factor);
}

void CUnitMonster::Update() {
    CUnitBase::Update();
    if (IsDead()) return;
    // A maximum of zero shows an empty bar instead of dividing by zero.
    if (gauge) gauge->UpdateGauge(maxHP > Decimal::Zero ? (curHP / maxHP).ToFloat() : 0.0f);
    if (mode == enumMode::attack)
        Update_Attack();
    else
        Update_Idle();
    // Clamped after the AI step and before the transform is written, so a walk past the edge is
    // not drawn.
    position.x = std::clamp(position.x, -kBodyBound, kBodyBound);
    ApplyPosToTransform();
    if (scale > kNormalScale) BlinkEliteTint(FrameDelta());
}

void CUnitMonster::BlinkEliteTint(float dt) {
    blinkTime += dt;
    const float wave = std::sin(kBlinkSpeed * blinkTime);
    Color color = SpriteColor();
    // Green swings between 0.5 and 1 and blue between 0.45 and 0.95 while red stays put, so the
    // tint pulses towards red, nearly four times a second.
    color.g = 0.75f + 0.25f * wave;
    color.b = 0.7f + 0.25f * wave;
    SetSpriteColor(color);
}

bool CUnitMonster::PlayerWithin(float gap) const {
    return Battle().CheckClosetPlayerDist(curFloor, position.x, gap);
}

void CUnitMonster::Update_Idle() {
    if (PlayerWithin(isBoss ? kBossNoticeGap : kNoticeGap)) {
        SetMode(enumMode::attack);
        return;
    }
    if (isBoss) return;
    const float dt = FrameDelta();
    // Wandering alternates two phases: when a walk of 0.1 to 0.5 s runs out the monster stands for
    // 3 to 8 s, then picks a random side and walks again. SetMode leaves both values at 0, so a
    // fresh idle begins with a walk.
    if (aiTime > 0) {
        if (aiValue == 1) position.x += direction * moveSpeed * dt;
        aiTime -= dt;
    } else if (aiValue != 0) {
        aiValue = 0;
        aiTime = Battle().GameRandom().Range(3.0f, 8.0f);
    } else {
        SetDirection(Battle().GameRandom().Value() > 0.5f ? 1 : -1);
        aiValue = 1;
        aiTime = Battle().GameRandom().Range(0.1f, 0.5f);
    }
}

void CUnitMonster::Update_Attack() {
    if (aiValue == 0) {
        // Face the side the soldiers come from: they walk right on odd floors.
        SetDirection(curFloor % 2 != 0 ? -1 : 1);
        aiValue = 1;
    }
    // The monster holds still while it reels from a hit or cools down.
    if (hitReaction <= 0 && coolTime <= 0) position.x += direction * moveSpeed * FrameDelta();
    // Going idle clears aiValue, so the next fight turns the monster again.
    if (!PlayerWithin(kNoticeGap)) SetMode(enumMode::idle);
}

void CUnitMonster::SetDamageToPlayer(GameObject& target) {
    SendMessageTo(target, kSetDamage,
                  FillOwnPacket(Decimal::SaturatingMul(power, GetPowerValue())));
}

void CUnitMonster::SetDamage(const CDamageData& packet) {
    // The base call comes first because it settles lastDamage, which the number and the shared
    // heal below both use.
    CUnitBase::SetDamage(packet);
    CDamageNumberManager::Instance().Create(lastDamage, Owner().Position() + kNumberOffset,
                                            CDamageNumberManager::kDamageToMonster);
    if (!packet.hero) return;
    const Decimal share = CCommon::GetActiveSkillCodeValue("hero_hit_to_unit");
    if (share <= Decimal::Zero) return;
    // A hit of 200 with a skill value of 15 heals each soldier by 30. The tag search is not
    // limited to this floor, and the hero itself is left out.
    const Decimal heal = Decimal::SaturatingMul(lastDamage, share) / kHundred;
    const GameObject* heroObject = Battle().HeroObject();
    for (GameObject* object : CContainerUtil::FindGameObjectsWithTag(kPlayerTag)) {
        if (object == nullptr || object == heroObject) continue;
        if (CUnitPlayer* unit = object->GetComponent<CUnitPlayer>()) unit->Heal(heal);
    }
}

void CUnitMonster::DoWhenDie() {
    if (isBoss) deadTime = kBossDeathTime;
    DropLoot();
    CSoundManager::Instance().Create(enumSound::dieMonster, Owner().Position(), kDieSoundTime);
    PayHeroExperience();
    UnitServices::RemoveFromFloor(curFloor, Owner());
    // The clear comes last, after loot and experience are paid.
    if (isBoss) Clear();
}

void CUnitMonster::DropLoot() {
    const Vec3 at = Owner().Position();
    // Only rewards with a raised powerMulti roll for a gem, and a gem replaces the gold.
    if (powerMulti > 1 && Battle().GameRandom().Value() < kGemChance) {
        CItemManager::Instance().CreateGem(at);
        return;
    }
    const Decimal statueBonus = Decimal::One + kHundredth * Decimal(CCommon::shenxiang7LV);
    const Decimal multi = Decimal::FromFloat(powerMulti);
    // A coin drop of 10 from an elite gives 50, and a statue level of 20 raises that to 60.
    const Decimal gold = Decimal::SaturatingMul(CGameMode::GetCoinDropByLevel(level), multi);
    CItemManager::Instance().CreateGold(at, Decimal::SaturatingMul(gold, statueBonus));
}

void CUnitMonster::PayHeroExperience() {
    CUnitPlayer* heroUnit = UnitServices::HeroUnit();
    // Without a hero in battle nobody gains experience, the sharing heroes included.
    if (heroUnit == nullptr) return;
    CPlayerHero& hero = CCommon::GetCurHero();
    const Decimal multi = Decimal::FromFloat(powerMulti);
    // A level 40 elite killed by a level 42 hero pays 40 * 0.8 * 5 = 160, or 320 under the boost.
    Decimal exp = Decimal::SaturatingMul(
        Decimal::SaturatingMul(level, ExperienceRate(level, hero.unitData.level)), multi);
    if (CCommon::boostExpTime > 0) exp = Decimal::SaturatingMul(exp, Decimal(2));

    const Decimal shareSkill = CCommon::GetPassiveSkillCodeValue("hero_expother");
    if (shareSkill > Decimal::Zero) {
        // A skill value of 10 with artifact level 3 shares (10 + 6 + 5) / 100 = 21 % of the kill.
        const Decimal share = (shareSkill + Decimal(2 * CCommon::betterArtifact7LV + 5)) / kHundred;
        const Decimal shared = Decimal::SaturatingMul(exp, share);
        for (CPlayerHero& other : CCommon::hero) {
            if (!other.unitData.level.IsZero()) GainExperience(other, shared);
        }
    }
    if (!GainExperience(hero, exp)) return;
    const CPlayerUnit& stats = hero.unitData;
    // The record has already levelled up here, so the unit in battle takes over the new stats at
    // once.
    heroUnit->SetLevel(stats.level, stats.power, stats.armor, stats.maxHP, stats.moveSpeed,
                       stats.criticalRate, stats.criticalDamage);
    GameObject& heroObject = heroUnit->Owner();
    CEffectManager::Instance().Create(enumEffect::levelUp, heroObject.Position(), Vec3{1, 1, 1},
                                      &heroObject);
}

void CUnitMonster::Clear() {
    CCommon::isClear = true;
    CGameMode::InvokeActiveResultUI();
    if (CCommon::curTowerIdx != kInfinityTower) return;
    // Raised and saved only for the infinity tower; SetLevel reads it for monsters set up
    // afterwards, so going from 5 to 6 moves their factor from 25 to 36.
    ++CCommon::curInfinityLv;
    PlayerPrefs::SetInt("INFINITY_LEVEL", CCommon::curInfinityLv);
    PlayerPrefs::Save();
}

}  // namespace gs
