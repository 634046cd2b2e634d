// The hero's active skills in the real battle, used as the HUD's skill buttons use them
// (CCommon::UseSkill, which hands them to the battle): what each effect code does at once, the
// screen, aura and target effects, the heals of running skills, and the hero codes without a hero.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/CObjectPool.h"
#include "battle/CTomb.h"
#include "battle/CUnitMonster.h"
#include "battle/HeroBattleScene.h"
#include "core/SkillBattleLink.h"

namespace gs::test {
namespace {

// Shared scene for the skill tests: it puts a hero with one learned skill into battle, finds
// effects and units, and prepares tombs and wounded units.
class SkillScene : public HeroBattleScene {
  public:
    // The table's checks drive the scene from outside.
    using HeroBattleScene::Battle;
    using HeroBattleScene::CameraY;
    using HeroBattleScene::GetWorld;
    using HeroBattleScene::Hero;
    using HeroBattleScene::Logged;
    using HeroBattleScene::StepSeconds;

    // Enters tower 0, owns and selects hero `hero`, places it on floor 1 and teaches it the skill
    // of `slot` at level 1.
    void PlaceHeroWithSkill(size_t hero, size_t slot) {
        EnterBattle(0, enumDifficulty::easy);
        OwnHero(hero).skillLevel[slot] = 1;
        // SetHero below receives just a floor and a position, so which hero to place has to be
        // selected beforehand.
        CCommon::curSelectedHeroIndex = static_cast<int>(hero);
        Step(1);
        CGameMode::instance->SetHero(1, {-1.5f, 0});
        Step(1);
    }

    // Active objects made from the template `name`, anywhere in the scene.
    std::vector<GameObject*> Active(std::string_view name, const char* tag = nullptr) {
        std::vector<GameObject*> found;
        const std::string clone = std::string(name) + "(Clone)";
        // Walks the whole tree with an explicit stack instead of looking at the roots alone,
        // because effects such as auras hang below a unit.
        std::vector<GameObject*> open = GetWorld().Roots();
        while (!open.empty()) {
            GameObject* object = open.back();
            open.pop_back();
            // Skipping here drops the children as well, which is right because nothing below an
            // inactive object is active in the hierarchy.
            if (!object->ActiveInHierarchy()) continue;
            for (GameObject* child : object->Children()) open.push_back(child);
            // Both the plain template name and the clone name match; a null tag accepts any tag.
            if ((object->Name() == name || object->Name() == clone) &&
                (tag == nullptr || object->Tag() == NameId(tag)))
                found.push_back(object);
        }
        return found;
    }
    std::vector<CUnitBase*> Units(const char* tag) {
        std::vector<CUnitBase*> units;
        for (GameObject* object : GetWorld().FindObjectsWithTag(tag)) {
            // Dead units are left out, so this list can be shorter than the world's count for the
            // same tag.
            if (auto* unit = object->GetComponent<CUnitBase>(); unit != nullptr && !unit->IsDead())
                units.push_back(unit);
        }
        return units;
    }
    // Lays a tomb on the line of floor 1. The revive row passes -1 as the index for the hero's
    // tomb and a soldier's index for the other.
    GameObject& LayTomb(const PrefabRef& res, int unitIdx, float x) {
        GameObject& tomb =
            CObjectPool::Instance().GetObject(res, {x, CUnitPlayer::FloorLineY(1), 0});
        tomb.SendMessage(kSetUnitIdx, unitIdx);
        tomb.SendMessage(kSetFloor, 1);
        return tomb;
    }
    // Writes life directly, so hpRate has to be set along with curHP to keep the two in agreement.
    static void HalveLife(CUnitBase& unit) {
        unit.curHP = unit.maxHP / Decimal(2);
        unit.hpRate = 0.5f;
    }
};

// One case of the table. The code is both the effect code expected in the data and the name of the
// test. arrange runs once the hero stands in battle but before the skill is used, and may be null;
// check runs right after use, before any further step.
struct SkillRow {
    const char* code;
    size_t hero;
    size_t slot;
    std::function<void(SkillScene&)> arrange;
    std::function<void(SkillScene&)> check;
};

// Found by the test framework through the argument's type, so a failure prints the code rather
// than the raw bytes of the row.
void PrintTo(const SkillRow& row, std::ostream* out) { *out << row.code; }

class SkillEffects : public SkillScene, public ::testing::WithParamInterface<SkillRow> {};

TEST_P(SkillEffects, UsingTheSkillDoesWhatItsCodeSays) {
    const SkillRow& row = GetParam();
    PlaceHeroWithSkill(row.hero, row.slot);
    // Guards the table itself: if the data moves a skill to another hero or slot, the test stops
    // here instead of checking the effects of a different skill.
    ASSERT_EQ(
        CDataBase::GetSkillDataByID(CDataBase::hero()[row.hero].skillId[row.slot])->effectCode,
        row.code);
    if (row.arrange) row.arrange(*this);
    CCommon::UseSkill(static_cast<int>(row.slot));
    // A skill that has just been used must be cooling down, whatever its effect code does.
    EXPECT_FALSE(CCommon::CanUseByTicks(CCommon::hero[row.hero].skillCoolTime[row.slot]));
    row.check(*this);
}

const std::vector<SkillRow> kSkillRows = {
    {"alldamage", 4, 4,
     [](SkillScene& s) {
         for (CUnitBase* monster : s.Units("Monster")) {
             // Without armor the damage equals the power exactly, and a billion life lets the
             // monsters survive the strike, so Units, which skips the dead, still returns them for
             // the check.
             monster->armor = 0;
             monster->maxHP = monster->curHP = Decimal(1'000'000'000);
         }
     },
     [](SkillScene& s) {
         // Level 1 of value 100 (+25 a level) strikes with exactly the hero's power.
         const Decimal power = CCommon::hero[4].unitData.power;
         EXPECT_TRUE(s.Logged("alldamage " + power.ToString()));
         const std::vector<CUnitBase*> monsters = s.Units("Monster");
         ASSERT_FALSE(monsters.empty());
         for (const CUnitBase* monster : monsters) EXPECT_EQ(monster->lastDamage, power);
         // Every monster object is a target, a dying one too.
         EXPECT_EQ(s.Active("eftPrefab_skill_shock").size(), s.GetWorld().CountWithTag("Monster"));
         const std::vector<GameObject*> thunder = s.Active("eft_Thunder");
         ASSERT_EQ(thunder.size(), 1u);
         EXPECT_FLOAT_EQ(thunder[0]->Position().y, s.CameraY());
         EXPECT_FLOAT_EQ(thunder[0]->Position().z, -18);
     }},
    {"all_heal_instant", 3, 2,
     [](SkillScene& s) {
         // From half life a heal of 23 % ends at 73 %, so the limit at full life cannot hide a
         // wrong amount.
         for (CUnitBase* unit : s.Units("Player")) SkillScene::HalveLife(*unit);
     },
     [](SkillScene& s) {
         // 20 + 3 a level: 23 % of each unit's life.
         const std::vector<CUnitBase*> units = s.Units("Player");
         ASSERT_GE(units.size(), 2u);  // the hero and the first soldier
         for (CUnitBase* unit : units) {
             EXPECT_EQ(unit->curHP,
                       unit->maxHP / Decimal(2) + unit->maxHP * Decimal(23) / Decimal(100));
         }
         EXPECT_EQ(s.Active("eftPrefab_skill_heal_target").size(), units.size());
     }},
    {"revive", 3, 3,
     [](SkillScene& s) {
         s.LayTomb(CGameMode::instance->GetTombRes(), 1, 0.5f);
         s.LayTomb(CGameMode::instance->GetHeroTombRes(), -1, 1.0f);
         // A known starting count makes the single returned soldier visible as 11.
         s.Battle().unitCnt[1] = 10;
     },
     [](SkillScene& s) {
         const std::vector<GameObject*> tombs = s.GetWorld().FindObjectsWithTag("Tomb");
         ASSERT_EQ(tombs.size(), 1u);  // the soldier's is gone, the hero's stands
         EXPECT_EQ(tombs[0]->RequireComponent<CTomb>().unitIdx, -1);
         EXPECT_EQ(s.Battle().unitCnt[1], 11);
         EXPECT_EQ(s.Active("eftPrefab_skill_revive").size(), 2u);
     }},
    {"hero_throw", 2, 3, nullptr,
     [](SkillScene& s) {
         const CUnitHero& hero = *SkillScene::Hero();
         EXPECT_FLOAT_EQ(hero.throwTime, 5);
         EXPECT_EQ(hero.throwPrefabName, "Prefabs/Eft/eftPrefab_skill_dagger");
         EXPECT_EQ(hero.throwPowerRate, Decimal::Parse("1.6"));  // 1 + (50 + 10) / 100
         // A tenth of a second lowers throwTime by a whole 1, from 5 to 4, so it counts throws
         // left and not seconds.
         s.StepSeconds(0.1);
         EXPECT_FLOAT_EQ(hero.throwTime, 4);
     }},
    {"hero_summon_wisp", 4, 3, nullptr,
     [](SkillScene& s) {
         const CUnitHero& hero = *SkillScene::Hero();
         EXPECT_EQ(hero.summonRate, Decimal::Parse("1.02"));  // 1 + (0 + 2) / 100
         s.StepSeconds(2);
         // The tag narrows the search to summoned units, leaving out anything else that shares the
         // name.
         const std::vector<GameObject*> wisps = s.Active("wisp", "Player");
         ASSERT_EQ(wisps.size(), 3u);
         for (GameObject* wisp : wisps) {
             // Each wisp takes its power from the hero's at the summon rate: a hero with 100 would
             // give wisps of 102.
             EXPECT_EQ(wisp->RequireComponent<CUnitPlayer>().power,
                       Decimal::SaturatingMul(hero.power, Decimal::Parse("1.02")));
         }
     }},
    {"hero_summon_jinny", 7, 1, nullptr,
     [](SkillScene& s) {
         const CUnitHero& hero = *SkillScene::Hero();
         EXPECT_FLOAT_EQ(hero.summonTime, 1.5f);  // 1 + 0.5 a level
         EXPECT_EQ(hero.summonRate, Decimal::Parse("0.3"));
         s.StepSeconds(2);
         // A summonTime of 1.5 is not cut down to one summon; the half still brings a second
         // jinny.
         EXPECT_EQ(s.Active("jinny", "Player").size(), 2u);
     }},
    {"unit_boost", 0, 4, nullptr,
     [](SkillScene& s) {
         EXPECT_EQ(s.Active("eftPrefab_skill_buff_target").size(), s.Units("Player").size());
         const std::vector<GameObject*> aura = s.Active("eftPrefab_aura_red");
         ASSERT_EQ(aura.size(), 1u);
         // The aura is a child of the hero's object, so it moves along with the hero.
         EXPECT_EQ(aura[0]->Parent(), &SkillScene::Hero()->Owner());
         // The running value is filled by the refresh that comes once a second, so the test steps
         // just past one second before reading it.
         s.StepSeconds(1.1);
         EXPECT_EQ(CCommon::GetActiveSkillCodeValue("unit_boost"), Decimal(15));
     }},
    {"all_armor", 1, 1, nullptr,
     [](SkillScene& s) {
         // No action of its own: the running value, and the aura for the running time.
         s.StepSeconds(1.1);
         EXPECT_EQ(CCommon::GetActiveSkillCodeValue("all_armor"), Decimal(30));
         EXPECT_EQ(s.Active("eftPrefab_aura_blue").size(), 1u);
         // Together with the 1.1 s above this makes 15.1 s since the skill was used, past the end
         // of its running time.
         s.StepSeconds(14);
         EXPECT_TRUE(s.Active("eftPrefab_aura_blue").empty());
     }},
};

// The effect code becomes part of the test name, so each code in the table must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKindOfCode, SkillEffects, ::testing::ValuesIn(kSkillRows),
                         [](const auto& row) { return std::string(row.param.code); });

class SkillHeals : public SkillScene {
  protected:
    // Every unit but the hero, at half life.
    std::vector<CUnitBase*> HalveSoldiers() {
        std::vector<CUnitBase*> soldiers;
        for (CUnitBase* unit : Units("Player")) {
            // The hero is also tagged as a player unit and is told apart by its pointer; the tests
            // treat its life separately.
            if (unit == Hero()) continue;
            HalveLife(*unit);
            soldiers.push_back(unit);
        }
        return soldiers;
    }
    // The life expected after one heal from half: with a maximum of 200 and 5 percent it is 100 +
    // 10 = 110.
    static Decimal HalfPlus(const CUnitBase& unit, int percent) {
        return unit.maxHP / Decimal(2) + unit.maxHP * Decimal(percent) / Decimal(100);
    }
};

// The refresh the battle runs once a second, called once here so no fight changes a life.
TEST_F(SkillHeals, TheRefreshHealsByTheRunningHealSkills) {
    PlaceHeroWithSkill(3, 4);            // "hero_heal": 3 % at level 1
    CCommon::hero[3].skillLevel[1] = 1;  // "all_heal": 2 % at level 1
    CCommon::UseSkill(4);
    // Both skills run at once, so the refresh has to add up their shares for the hero.
    CCommon::UseSkill(1);
    CUnitHero& hero = *Hero();
    HalveLife(hero);
    const std::vector<CUnitBase*> soldiers = HalveSoldiers();
    ASSERT_FALSE(soldiers.empty());
    CGameMode::instance->UpdateActiveSkill();
    // The hero gets its own heal and the shared one, the soldiers just the shared one: with a
    // maximum of 200 that is 110 against 104.
    EXPECT_EQ(hero.curHP, HalfPlus(hero, 3 + 2));
    for (const CUnitBase* soldier : soldiers) EXPECT_EQ(soldier->curHP, HalfPlus(*soldier, 2));
}

TEST_F(SkillHeals, NothingHealsWithoutAHeroInBattle) {
    EnterBattle(0, enumDifficulty::easy);
    OwnHero(3).skillLevel[1] = 1;
    // No hero is placed with SetHero here, so the current hero is set by hand to let UseSkill find
    // whose skill is meant.
    CCommon::curHeroIdx = 3;
    CCommon::UseSkill(1);
    Step(1);
    const std::vector<CUnitBase*> soldiers = HalveSoldiers();
    ASSERT_FALSE(soldiers.empty());
    CGameMode::instance->UpdateActiveSkill();
    // The skill is running with its value of 2, so the unchanged life below comes from the absent
    // hero and not from a skill that failed to start.
    EXPECT_EQ(CCommon::GetActiveSkillCodeValue("all_heal"), Decimal(2));
    EXPECT_EQ(soldiers[0]->curHP, soldiers[0]->maxHP / Decimal(2));
}

TEST_F(SkillHeals, TheHeroCodesDoNothingWithoutAHeroAndTheBattleLinkEndsWithTheBattle) {
    EnterBattle(0, enumDifficulty::easy);
    CPlayerHero& assassin = OwnHero(2);
    assassin.skillLevel[3] = 1;
    CCommon::curHeroIdx = 2;
    ASSERT_NE(SkillBattleLink::Current(), nullptr);
    CCommon::UseSkill(3);  // "hero_throw"
    // With a hero in battle the first throw falls within a tenth of a second, so a full second is
    // ample for a stray dagger to show.
    StepSeconds(1);
    EXPECT_TRUE(Active("eftPrefab_skill_dagger").empty());
    EXPECT_FALSE(CCommon::CanUseByTicks(assassin.skillCoolTime[3]));  // the skill itself started
    // Leaving the battle mode must clear the link, or later skill use would reach a battle that
    // has ended.
    CModeControl::instance->Set("MinimapMode");
    EXPECT_EQ(SkillBattleLink::Current(), nullptr);
}

}  // namespace
}  // namespace gs::test
