/*
 * Carries out the battle part of a skill: it works out the value at the hero's level, shows the
 * screen effect and aura, then branches on the effect code. Group codes walk the objects with a
 * tag and act on each, mostly by message, while throwing and summoning go through the hero in
 * play. The separate periodic update recomputes the running skill values and applies the heals.
 * Effect prefabs are picked by slot: 1 at the target, 2 on the screen, 3 as aura, 4 as projectile.
 */
#include "battle/HeroSkills.h"

#include <string_view>
#include <vector>

#include "battle/BattleContext.h"
#include "battle/CContainerUtil.h"
#include "battle/CEffectManager.h"
#include "battle/CTomb.h"
#include "battle/CUnitHero.h"
#include "battle/MainCamera.h"
#include "core/CCommon.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

const NameId kAuraEndTask{"SkillAuraEnd"};
const Decimal kHundred = 100;
constexpr Vec3 kUnitScale{1, 1, 1};
constexpr std::string_view kWispPath = "Prefabs/Player/wisp";
constexpr std::string_view kJinnyPath = "Prefabs/Player/jinny";

}  // namespace

// One use of a skill: its record, the running time and its value at the hero's skill level
// (value + level x valueInc).
struct HeroSkills::Use {
    const CSkillData& skill;
    float activeTime;
    Decimal levelValue;
};

// The skill index must be valid for the hero's level list, as at() throws otherwise. With value
// 100, valueInc 10 and level 3 the level value is 130; the saturating arithmetic caps huge results
// instead of overflowing.
void HeroSkills::UseSkill(int skillIdx, const CSkillData& skill, float activeTime) {
    const CPlayerHero& hero = CCommon::GetCurHero();
    const int level = hero.skillLevel.at(static_cast<size_t>(skillIdx));
    const Use use{skill, activeTime,
                  Decimal::SaturatingAdd(skill.value,
                                         Decimal::SaturatingMul(Decimal(level), skill.valueInc))};
    ShowScreenEffect(skill.effectPrefabName[2]);
    if (!skill.effectPrefabName[3].empty()) AttachAura(skill.effectPrefabName[3], activeTime);
    Apply(use);
}

void HeroSkills::PlayEffectAtHero(const std::string& effectPrefab) {
    const GameObject* hero = BattleContext::Of(timerOwner_.GetWorld()).HeroObject();
    if (hero != nullptr)
        CEffectManager::Instance().Create(effectPrefab, hero->Position(), kUnitScale);
}

void HeroSkills::ShowScreenEffect(const std::string& prefab) {
    if (prefab.empty()) return;
    // Without a main camera the effect is placed around the origin. The fixed depth replaces the
    // camera's own z.
    const Vec3 camera = MainCamera::Position().value_or(Vec3{});
    CEffectManager::Instance().Create(prefab, {camera.x, camera.y, kScreenEffectDepth}, kUnitScale);
}

// The aura rides on the hero for the skill's running time and then goes back to the pool.
void HeroSkills::AttachAura(const std::string& prefab, float activeTime) {
    GameObject* hero = BattleContext::Of(timerOwner_.GetWorld()).HeroObject();
    if (hero == nullptr) return;
    // Passing the hero as the last argument attaches the aura to it, so it follows the hero
    // without any update here.
    GameObject* aura =
        CEffectManager::Instance().Create(prefab, hero->Position(), kUnitScale, hero);
    if (aura == nullptr) return;
    // The timer holds a reference instead of a raw pointer, because the aura may be destroyed
    // before the time is up; the callback then does nothing.
    timerOwner_.Invoke(kAuraEndTask, activeTime, [held = ObjectRef(*aura)] {
        if (GameObject* object = held.Get()) object->SetActive(false);
    });
}

void HeroSkills::Apply(const Use& use) {
    const std::string& code = use.skill.effectCode;
    if (code == "alldamage") {
        StrikeAllMonsters(use);
    } else if (code == "all_heal_instant") {
        OnEveryTagged(use, "Player", [&](GameObject& unit) {
            CBehaviour::SendMessageTo(unit, kHealRate, use.levelValue);
        });
    } else if (code == "revive") {
        OnEveryTagged(use, "Tomb", [](GameObject& tomb) {
            if (CTomb* grave = tomb.GetComponent<CTomb>()) grave->Revive();
        });
    } else if (code == "unit_boost") {
        // The empty action is deliberate: this code only plays the target effect on each unit
        // here.
        OnEveryTagged(use, "Player", [](GameObject&) {});
    } else {
        // Any other code ends up here, and those that neither throw nor summon are ignored there.
        ActOnHero(use);
    }
}

template <class Act>
void HeroSkills::OnEveryTagged(const Use& use, const char* tag, Act&& act) {
    const std::string& targetEffect = use.skill.effectPrefabName[1];
    // A copy: reviving a tomb or striking a monster may refresh the tag cache underneath.
    const std::vector<GameObject*> targets = CContainerUtil::FindGameObjectsWithTag(NameId(tag));
    for (GameObject* target : targets) {
        // Checked at each step, since acting on an earlier target may have switched off a later
        // one in the copied list.
        if (target == nullptr || !target->ActiveInHierarchy()) continue;
        if (!targetEffect.empty())
            CEffectManager::Instance().Create(targetEffect, target->Position(), kUnitScale);
        act(*target);
    }
}

// Every monster takes (value - valueInc + level x valueInc) percent of the hero's power, measured
// against the hero's level, without a critical hit or a knock-back.
void HeroSkills::StrikeAllMonsters(const Use& use) {
    const CPlayerUnit& hero = CCommon::GetCurHero().unitData;
    CDamageData packet;
    packet.level = hero.level;
    // One valueInc is taken off again, so level 1 deals exactly the base value. With value 100,
    // valueInc 10 and level 3, 130 - 10 = 120 percent, and a power of 50 gives 60 damage.
    packet.damage = Decimal::SaturatingMul(
        Decimal::SaturatingSub(use.levelValue, use.skill.valueInc) / kHundred, hero.power);
    packet.push = false;
    Log::Write("alldamage " + packet.damage.ToString());
    OnEveryTagged(use, "Monster", [&](GameObject& monster) {
        CBehaviour::SendMessageTo(monster, kSetDamage, packet);
    });
}

// The throwing and summoning skills act through the hero in battle, and do nothing without one.
void HeroSkills::ActOnHero(const Use& use) {
    const std::string& code = use.skill.effectCode;
    const bool throws = code == "hero_throw";
    const bool wisps = code == "hero_summon_wisp";
    const bool jinnies = code == "hero_summon_jinny";
    // Leaves before the target effect, so codes without an action here show nothing at the hero.
    if (!throws && !wisps && !jinnies) return;
    CUnitHero* hero = CUnitHero::InBattle();
    if (hero == nullptr) return;
    const std::string& targetEffect = use.skill.effectPrefabName[1];
    if (!targetEffect.empty())
        CEffectManager::Instance().Create(targetEffect, hero->Owner().Position(), kUnitScale);
    // The level value is a percentage on top of the normal power: 50 gives a rate of 1.5.
    const Decimal rate = Decimal::One + use.levelValue / kHundred;
    if (throws) {
        hero->Throw(use.skill.effectPrefabName[4], use.activeTime, rate);
    } else if (wisps) {
        hero->Summon(std::string(kWispPath), kWispSummons, rate);
    } else {
        // Here the level value is the number of helpers, not a power bonus, so 5 brings five of
        // them, each at the fixed rate. Wisps work the other way round, with a fixed number and a
        // growing rate.
        hero->Summon(std::string(kJinnyPath), use.levelValue.ToFloat(), kJinnyRate);
    }
}

void HeroSkills::UpdateActiveSkill() {
    // Has to come first, because the heal values read below are results of this calculation. It
    // also runs without a hero, so the other skill values stay current.
    CCommon::CalcActiveSkillCodeValue();
    CUnitHero* hero = CUnitHero::InBattle();
    if (hero == nullptr) return;
    const Decimal heroHeal = CCommon::GetActiveSkillCodeValue("hero_heal");
    if (heroHeal > Decimal::Zero) hero->HealRate(heroHeal);
    const Decimal allHeal = CCommon::GetActiveSkillCodeValue("all_heal");
    if (allHeal <= Decimal::Zero) return;
    const std::vector<GameObject*> units = CContainerUtil::FindGameObjectsWithTag(NameId("Player"));
    for (GameObject* unit : units) CBehaviour::SendMessageTo(unit, kHealRate, allHeal);
}

}  // namespace gs
