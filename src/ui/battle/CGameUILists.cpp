// The battle HUD's lists: the sprite sheets, the soldier and artifact rows made at set-up, and
// the values the 0.1 s refresh pushes into the soldier rows.
#include "battle/BattleContext.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/util/SameInputs.h"
#include "ui/battle/CArtifactItem.h"
#include "ui/battle/CGameUI.h"
#include "ui/battle/CSoldierListItem.h"
#include "ui/battle/HudWidgets.h"

namespace gs {
namespace {

constexpr Vec3 kSoldierGridPosition{0, 186, 0};
constexpr int kShownSoldierCap = 10;  // the "( n / 10 )" of the rows

void Reposition(const ComponentRef<UIGrid>& grid) {
    if (UIGrid* target = grid.Get()) target->Reposition();
}

// The active-skill boosts of the soldiers' damage, life and speed, read once per refresh.
struct SoldierBoosts {
    // Factors to multiply by, not percentages: 1 leaves a value as it is.
    Decimal damage, life;
    float speed = 1;

    // Worked out again only when one of the skill values changed.
    static const SoldierBoosts& Now() {
        const auto a = [](std::string_view code) { return CCommon::GetActiveSkillCodeValue(code); };
        const Decimal unitBoost = a("unit_boost"), allBoost = a("all_boost");
        const Decimal unitPower = a("unit_power"), allPower = a("all_power");
        const Decimal unitSpeed = a("unit_speed");
        static SameInputs<Decimal, Decimal, Decimal, Decimal, Decimal> inputs;
        // Both statics outlive the call, so the returned reference stays valid, but a later call
        // may change what it refers to.
        static SoldierBoosts boosts;
        if (inputs.Holds(unitBoost, allBoost, unitPower, allPower, unitSpeed)) return boosts;
        static const Decimal kHundred = 100;
        const Decimal boost = unitBoost + allBoost;
        // The skill values are percentages and add up before they are applied. With unit_power 20,
        // all_power 10, unit_boost 5 and all_boost 5, boost is 10, damage becomes 1 + 40 / 100 =
        // 1.4 and life 1 + 10 / 100 = 1.1.
        boosts.damage = Decimal(1) + (unitPower + allPower + boost) / kHundred;
        boosts.life = Decimal(1) + boost / kHundred;
        // The two boost values do not count towards speed; a unit_speed of 25 alone gives 1.25.
        boosts.speed = (Decimal(1) + unitSpeed / kHundred).ToFloat();
        inputs.Keep(unitBoost, allBoost, unitPower, allPower, unitSpeed);
        return boosts;
    }
};

}  // namespace

void CGameUI::BoostedStats::Update(const Decimal& power, const Decimal& damageBoost,
                                   const Decimal& maxHP, const Decimal& lifeBoost) {
    // Each row keeps its own inputs and products, so a refresh in which neither the unit nor the
    // boosts changed does no Decimal multiplication.
    if (inputs.Holds(power, damageBoost, maxHP, lifeBoost)) return;
    damage = Decimal::SaturatingMul(power, damageBoost);
    life = Decimal::SaturatingMul(maxHP, lifeBoost);
    inputs.Keep(power, damageBoost, maxHP, lifeBoost);
}

// Has to run before the lists are built, because a row takes its icon from these sheets at the
// moment it is made.
void CGameUI::LoadSpriteSheets() {
    soldierSprSheet = SpriteSheet("soldierIcon");
    heroSprSheet = SpriteSheet("heroIcon");
    artifactSprSheet = SpriteSheet("artifact_icon");
    skillIconSprSheet = SpriteSheet("UI/skill_icon");
}

void CGameUI::BuildSoldierList() {
    for (size_t num = 0; num < CDataBase::unit().size(); ++num)
        AddSoldierListItem(static_cast<int>(num));
    if (UIGrid* grid = soldierListGrid.Get()) grid->Owner().SetLocalPosition(kSoldierGridPosition);
}

void CGameUI::BuildArtifactList() {
    for (size_t num = 0; num < CDataBase::artifact().size(); ++num)
        AddArtifactListItem(static_cast<int>(num));
}

void CGameUI::AddSoldierListItem(int num) {
    CSoldierListItem* row =
        hud::MakeRow<CSoldierListItem>(soldierListItemRes, soldierListGrid, num);
    // A row that could not be made is left out, so a position in soldierListItem need not equal
    // the unit's number; UpdateSoldierRows therefore goes by the row's unitIndex.
    if (row == nullptr) return;
    const CUnitData& data = CDataBase::unit().at(static_cast<size_t>(num));
    row->SetSoldierListItem(num, soldierSprSheet[data.iconIndex]);
    soldierListItem.emplace_back(row);
    Reposition(soldierListGrid);
}

void CGameUI::AddArtifactListItem(int num) {
    CArtifactItem* row = hud::MakeRow<CArtifactItem>(artifactListItemRes, artifactUiGrid, num);
    if (row == nullptr) return;
    const CArtifactData& data = CDataBase::artifact().at(static_cast<size_t>(num));
    // Null stands for an artifact the player does not have, and its row is then shown with level
    // 0.
    const CArtifact* owned = CCommon::GetArtifactByID(data.id);
    row->SetArtifactData(artifactSprSheet[data.iconIdx], CDataBase::GetText(data.nameTextCode),
                         CDataBase::GetText(data.descTextCode), owned != nullptr ? owned->level : 0,
                         data.maxLevel, num);
    artifactListItem.emplace_back(row);
    Reposition(artifactUiGrid);
}

void CGameUI::UpdateSoldierRows() {
    const SoldierBoosts& boosts = SoldierBoosts::Now();
    const BattleContext* battle = BattleContext::Find(GetWorld());
    // Runs parallel to soldierListItem: entry k belongs to row k, not to unit k.
    soldierStats_.resize(soldierListItem.size());
    for (size_t k = 0; k < soldierListItem.size(); ++k) {
        CSoldierListItem* row = soldierListItem[k].Get();
        // A row that is gone gets the index one past the last unit, so the single range check
        // below skips it together with rows whose unitIndex is out of range. A negative unitIndex
        // turns into a huge size_t and is skipped as well.
        const size_t i =
            row != nullptr ? static_cast<size_t>(row->unitIndex) : CCommon::unit.size();
        if (i >= CCommon::unit.size()) continue;
        const CPlayerUnit& u = CCommon::unit[i];
        BoostedStats& stats = soldierStats_[k];
        stats.Update(u.power, boosts.damage, u.maxHP, boosts.life);
        row->UpdateSoldierListItem(u.level, u.spawnTime, stats.damage, stats.life,
                                   u.moveSpeed * boosts.speed, u.price);
        // The share of the spawn time, so 1.5 of 6 seconds gives 0.25; a unit without a maximum
        // gets 0 instead of a division by zero.
        row->UpdateApearSpdGauge(u.spawnTimeMax > 0 ? u.spawnTime / u.spawnTimeMax : 0);
        // Without a battle, or for a unit that the battle keeps no count for, the row shows 0.
        const bool counted = battle != nullptr && i < battle->unitCnt.size();
        row->SetLimitTxt(counted ? battle->unitCnt[i] : 0, kShownSoldierCap);
        row->SetMedalQnty(u.metal);
    }
}

}  // namespace gs
