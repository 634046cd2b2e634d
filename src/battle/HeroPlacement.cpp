/*
 * Brings the selected hero onto a floor or swaps it for the one in play. Both entry points first
 * check the selection, then retire the old unit with a leaving effect, take a pooled unit where
 * one is needed, and set its floor and position. The hero index in CCommon and the hero stored in
 * the battle context must change together, since later calls compare the first and reuse the
 * second.
 */
#include "battle/HeroPlacement.h"

#include <string>

#include "battle/BattleContext.h"
#include "battle/CEffectManager.h"
#include "battle/CObjectPool.h"
#include "battle/CUnitHero.h"
#include "core/CCommon.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"

namespace gs::HeroPlacement {
namespace {

constexpr Vec3 kUnitScale{1, 1, 1};

// Returns null, after a log line, for an index outside the hero list, so a selection of -1 ends
// the placement or swap before anything has changed.
CPlayerHero* HeroRecord(int index) {
    const auto row = static_cast<size_t>(index);
    if (index < 0 || row >= CCommon::hero.size()) {
        Log::Write("no hero " + std::to_string(index));
        return nullptr;
    }
    return &CCommon::hero[row];
}

// The jump cool-down is over, or the "hero_jump" skill lifts it.
bool JumpReady() {
    return CCommon::jumpCoolTime <= 0 ||
           CCommon::GetActiveSkillCodeValue("hero_jump") > Decimal::Zero;
}

// The refusals of a placement, each with its log line.
bool MayPlace(const BattleContext& battle, int floor, const CPlayerHero& selected) {
    if (!CCommon::CanUseByTicks(selected.coolTime)) {
        Log::Write("사망 쿨타임");
        return false;
    }
    if (!JumpReady()) {
        Log::Write("영웅 점프 쿨타임 " + FloatToString(CCommon::jumpCoolTime));
        return false;
    }
    const CUnitHero* inBattle = battle.Hero();
    if (inBattle != nullptr && inBattle->curFloor == floor) {
        Log::Write("같은 층!");
        return false;
    }
    return true;
}

void PlayEffect(const BattleContext& battle, enumEffect effect, Vec3 at) {
    battle.Service<CEffectManager>().Create(effect, at, kUnitScale);
}

Vec3 AtEffectDepth(Vec3 at) { return {at.x, at.y, kEffectDepth}; }

// A hero unit of the record's template from the pool at `at`, with the record's stats and full
// life, stored as the hero in battle. Its unit type row stays -1, so it never counts as a soldier.
CUnitHero* TakeHeroUnit(BattleContext& battle, const CPlayerHero& record, Vec3 at) {
    // The template path comes from the record too, so each hero can have its own prefab.
    const CPlayerUnit& stats = record.unitData;
    GameObject& object = battle.Service<CObjectPool>().GetObject(Resources::Load(stats.res), at);
    CUnitHero* hero = object.GetComponent<CUnitHero>();
    // The battle's stored hero is set only after this check, so a template without the component
    // never becomes the hero in play; its object is switched off again.
    if (hero == nullptr) {
        Log::Write(stats.res + " has no hero");
        object.SetActive(false);
        return nullptr;
    }
    battle.SetHero(&object);
    hero->SetLevel(stats.level, stats.power, stats.armor, stats.maxHP, stats.moveSpeed,
                   stats.criticalRate, stats.criticalDamage);
    return hero;
}

}  // namespace

bool CanSendHero(const BattleContext& battle) {
    const int selected = CCommon::curSelectedHeroIndex;
    const GameObject* hero = battle.HeroObject();
    // A fallen hero's object stays stored, inactive, until the next placement.
    if ((hero != nullptr && hero->ActiveInHierarchy()) || selected < 0 ||
        static_cast<size_t>(selected) >= CCommon::hero.size())
        return false;
    // The same two cool-down tests as in a placement, but without log lines, so this can be asked
    // often.
    return CCommon::CanUseByTicks(CCommon::hero[static_cast<size_t>(selected)].coolTime) &&
           JumpReady();
}

void SetHero(BattleContext& battle, int floor, Vec2 point) {
    const CPlayerHero* selected = HeroRecord(CCommon::curSelectedHeroIndex);
    if (selected == nullptr || !MayPlace(battle, floor, *selected)) return;
    // The cool-down starts only after every refusal has been passed, so a refused tap costs
    // nothing. It also starts while the skill lifts it, and then counts again once the skill ends.
    CCommon::jumpCoolTime = kJumpCoolTime;
    GameObject* current = battle.HeroObject();
    if (current != nullptr)
        PlayEffect(battle, enumEffect::moveFloorOut, AtEffectDepth(current->Position()));
    if (CCommon::curHeroIdx != CCommon::curSelectedHeroIndex) {
        CCommon::curHeroIdx = CCommon::curSelectedHeroIndex;
        // Forgetting the old unit makes the lookup further down find no hero, which forces a new
        // unit of the newly selected record instead of moving the old one.
        battle.SetHero(nullptr);
        if (current != nullptr) current->SetActive(false);
    }
    // Only the x of the point counts; the height is the floor's unit line, so a tap anywhere in
    // the floor's height lands the hero on the ground.
    const Vec3 at{point.x, CUnitPlayer::FloorLineY(floor), 0};
    CUnitHero* hero = battle.Hero();
    // An active hero is kept and merely moved, which preserves its life. A stored but inactive one
    // has fallen, so a unit with fresh stats replaces it.
    if (hero == nullptr || !hero->Owner().ActiveSelf()) {
        hero = TakeHeroUnit(battle, *selected, at);
        if (hero == nullptr) return;
    }
    hero->SetFloor(floor);
    // Must follow SetFloor, which puts a unit at the floor's entry and would otherwise override
    // the chosen x.
    hero->SetPosition(at);
    PlayEffect(battle, enumEffect::moveFloorIn, AtEffectDepth(at));
}

void ChangeHero(BattleContext& battle) {
    CUnitHero* old = battle.Hero();
    if (old == nullptr || CCommon::curHeroIdx == CCommon::curSelectedHeroIndex) return;
    const CPlayerHero* selected = HeroRecord(CCommon::curSelectedHeroIndex);
    if (selected == nullptr) return;
    // Place and floor are read before the old unit is switched off, because the new one has to
    // take over both.
    const Vec3 at = old->position;
    const int floor = old->curFloor;
    PlayEffect(battle, enumEffect::moveFloorOut, at);
    old->Owner().SetActive(false);
    CCommon::curHeroIdx = CCommon::curSelectedHeroIndex;
    battle.SetHero(nullptr);
    CUnitHero* hero = TakeHeroUnit(battle, *selected, at);
    if (hero == nullptr) return;
    hero->SetFloor(floor);
    hero->SetPosition(at);
    PlayEffect(battle, enumEffect::moveFloorIn, at);
}

}  // namespace gs::HeroPlacement
