// Derived stats of soldier types (CPlayerUnit::Setting) and heroes (CPlayerHero::Setting,
// CPlayerHero::LevelUp). Values that would pass the largest Decimal are held there.
#include <fmt/format.h>

#include <cstdint>

#include "core/CCommon.h"
#include "core/DecimalMath.h"

namespace gs {
namespace {

const Decimal kHundred = 100;
const Decimal kHalf = Decimal::FromParts(5, 0, 0, false, 1);           // 0.5
const Decimal kHundredth = Decimal::FromParts(1, 0, 0, false, 2);      // 0.01
const Decimal kBaseCritical = Decimal::FromParts(15, 0, 0, false, 1);  // 1.5

Decimal Add(const Decimal& a, const Decimal& b) { return Decimal::SaturatingAdd(a, b); }
Decimal Mul(const Decimal& a, const Decimal& b) { return Decimal::SaturatingMul(a, b); }

Decimal Passive(std::string_view code) { return CCommon::GetPassiveSkillCodeValue(code); }
float PassiveFloat(std::string_view code) { return Passive(code).ToFloat(); }
// A passive percentage as a fraction: "unit_power" 20 gives 0.2.
Decimal PassiveShare(std::string_view code) { return Passive(code) / kHundred; }
// A whole percentage as a fraction (computed from levels in 64 bits, so no level overflows it).
Decimal Share(int64_t percent) { return Decimal(static_cast<long long>(percent)) / kHundred; }

// 1 + medals * 0.5 + statue level * 0.01.
Decimal GrowthFactor(int medals, int statueLevel) {
    // Two medals and statue level 30 give 1 + 1 + 0.3 = 2.3.
    return Add(Add(Decimal::One, Mul(Decimal(medals), kHalf)),
               Mul(Decimal(statueLevel), kHundredth));
}

// base * level * growth
Decimal BaseStat(const Decimal& base, const Decimal& level, const Decimal& growth) {
    // Level 0 makes the product 0, so a soldier still priced at its unlock price has no stats.
    return Mul(Mul(base, level), growth);
}

// (1 + code/100) + extra
Decimal Boost(std::string_view code, const Decimal& extra) {
    // The two shares add up before they multiply a stat: a passive of 20 with an extra of 0.15
    // gives 1.35, not 1.2 * 1.15.
    return Add(Add(Decimal::One, PassiveShare(code)), extra);
}

// A price reduced by a discount percentage; a price held at the largest number stays there, so
// that it can never be paid.
Decimal Discounted(const Decimal& price, const Decimal& discountPercent) {
    if (price.IsSaturated()) return price;
    // A price of 200 with a discount of 25 becomes 200 * 0.75 = 150.
    return Mul(price, Decimal::One - discountPercent / kHundred);
}

void NoteSaturated(const Decimal& value, std::string_view what, std::string_view owner, int index) {
    if (value.IsSaturated()) LogSaturatedOnce(fmt::format("{} of {} {}", what, owner, index));
}

// 5000 doubled per level, held at the largest number once it passes it.
Decimal SkillLevelPrice(int level) {
    static const Decimal kStart = 5000;
    static const Decimal kTwo = 2;
    Decimal p = kStart;
    Decimal q = kStart;
    // Level 0 costs 5000, level 1 costs 10000, level 2 costs 20000 and level 3 costs 40000.
    // Stopping once p is saturated keeps a very high level from running the loop to no effect.
    for (int i = 0; i < level && !p.IsSaturated(); ++i) {
        p = Add(p, q);
        q = Mul(q, kTwo);
    }
    return p;
}

// A soldier at level 0 costs the unlock price; from level 1 on, the price is the series value for
// the current level, rounded down. The discount comes last and applies to both cases.
Decimal SoldierPrice(CPlayerUnit& soldier, const CUnitData& data) {
    Decimal price = soldier.level.IsZero()
                        ? data.unlockPrice
                        : Decimal::Floor(soldier.priceSeries.At(ClampToInt64(soldier.level),
                                                                data.priceStart, data.priceInc));
    const Decimal discount = Passive("unit_price");
    // Zero or a negative passive leaves the price as it is, so the code can lower a price but not
    // raise it.
    if (discount > Decimal::Zero) price = Discounted(price, discount);
    return price;
}

}  // namespace

// Recomputes the price and stats from the table record, the level, the medals and the global bonus
// levels. Each stat is assigned its base value before it is multiplied, so calling this again does
// not pile bonuses on top of earlier ones. An index outside the soldier table makes at() throw
// before anything is changed.
void CPlayerUnit::Setting() {
    const CUnitData& data = CDataBase::unit().at(static_cast<size_t>(index));
    price = SoldierPrice(*this, data);

    const Decimal growth = GrowthFactor(metal, CCommon::shenxiang2LV);
    maxHP = BaseStat(data.hp, level, growth);
    armor = BaseStat(data.armor, level, growth);
    power = BaseStat(data.power, level, growth);

    // Artifact level 3 gives 3 * 10 + 15 = 45 percent, and level 0 still gives 15. The level is
    // widened to 64 bits before the multiplication, so the product cannot overflow an int.
    power = Mul(power, Boost("unit_power", Share(int64_t{CCommon::betterArtifact8LV} * 10 + 15)));
    armor = Mul(armor, Boost("unit_armor", Share(int64_t{CCommon::betterArtifact9LV} + 5)));
    maxHP = Mul(maxHP, Boost("unit_hp", Share(int64_t{CCommon::betterArtifact10LV} + 5)));
    // With a passive of 10 and artifact level 5 the factor is 0.1 + 1 + (5 * 2 + 20) / 100 = 1.4.
    moveSpeed =
        data.moveSpeed * (PassiveFloat("unit_speed") / 100.0f + 1.0f +
                          (static_cast<float>(CCommon::betterArtifact3LV) * 2.0f + 20.0f) / 100.0f);
    criticalRate = PassiveFloat("unit_criticalrate") / 100.0f + 0.05f;
    // Without a passive and at artifact level 0 this is 1.5 + 0 + 0.2 = 1.7.
    criticalDamage = Add(Add(kBaseCritical, PassiveShare("unit_criticaldamage")),
                         Share(int64_t{CCommon::betterArtifact4LV} * 3 + 20));
    // Both reductions are percentages of the full 10: a passive of 20 and artifact level 5 give 10
    // - 2 - 1.5 = 6.5.
    spawnTimeMax = 10.0f - (PassiveFloat("unit_cooltime") / 100.0f) * 10.0f -
                   ((static_cast<float>(CCommon::betterArtifact5LV) + 10.0f) / 100.0f) * 10.0f;

    // The first pair is spelled out because it fixes the element type that the braced entries
    // after it take.
    for (const auto& [value, what] : {std::pair{&price, "price"},
                                      {&maxHP, "hit points"},
                                      {&armor, "armour"},
                                      {&power, "attack"}}) {
        NoteSaturated(*value, what, "soldier type", index);
    }
}

// Follows the soldier's calculation, but takes the statue levels in place of most artifact levels
// and also derives the experience need and the skill prices. The results go through the reference
// u into unitData. Like the soldier version, it starts from the table values each time and can be
// repeated.
void CPlayerHero::Setting() {
    CPlayerUnit& u = unitData;
    const CHeroData& data = CDataBase::hero().at(static_cast<size_t>(u.index));

    const Decimal growth = GrowthFactor(u.metal, CCommon::shenxiang3LV);
    u.maxHP = BaseStat(data.hp, u.level, growth);
    u.armor = BaseStat(data.armor, u.level, growth);
    u.power = BaseStat(data.power, u.level, growth);

    u.power =
        Mul(u.power, Boost("hero_power", Share(int64_t{CCommon::betterArtifact8LV} * 10 + 15)));
    u.armor = Mul(u.armor, Boost("hero_armor", Share(CCommon::shenxiang4LV)));
    u.maxHP = Mul(u.maxHP, Boost("hero_hp", Share(CCommon::shenxiang5LV)));
    u.moveSpeed = data.moveSpeed * (PassiveFloat("hero_speed") / 100.0f + 1.0f +
                                    static_cast<float>(CCommon::shenxiang6LV) / 100.0f);
    // The hero's critical codes are added as they stand, not as percentages.
    u.criticalRate = PassiveFloat("hero_criticalrate") + 0.05f;
    // A code value of 2 adds a whole 2 and gives 3.5, where the soldier formula would add 0.02.
    u.criticalDamage = Add(kBaseCritical, Passive("hero_criticaldamage"));

    // 100 + 40 * (0 + 1 + ... + (level - 1))
    maxExp = Add(Decimal(100), Mul(Mul(Decimal(20), u.level), u.level - Decimal::One));

    const Decimal discount = Passive("hero_skillprice");
    for (size_t k = 0; k < skillPrice.size(); ++k) {
        skillPrice[k] = Discounted(SkillLevelPrice(skillLevel[k]), discount);
        if (skillPrice[k].IsSaturated())  // the name is only put together to be logged
            NoteSaturated(skillPrice[k], fmt::format("skill {} price", k), "hero", u.index);
    }
    for (const auto& [value, what] : {std::pair{&u.maxHP, "hit points"},
                                      {&u.armor, "armour"},
                                      {&u.power, "attack"},
                                      {&maxExp, "experience need"}}) {
        NoteSaturated(*value, what, "hero", u.index);
    }
}

// Expects curExp to have reached maxExp, since the subtraction is made without a test. One call
// raises one level, even if the experience left over would cover the next.
void CPlayerHero::LevelUp() {
    unitData.level = Add(unitData.level, Decimal::One);
    // This has to come before Setting(), which replaces maxExp with the need of the new level. At
    // level 2 the need is 100 + 20 * 2 * 1 = 140, so 150 experience leaves 10, and the need then
    // becomes 220.
    curExp = Decimal::SaturatingSub(curExp, maxExp);
    Setting();
    CCommon::Save();
}

}  // namespace gs
