#pragma once
// Progress and derived stats of one soldier type; every hero carries one too (`unitData`).
#include <string>

#include "core/PriceSeries.h"
#include "core/ProgressEnums.h"
#include "engine/util/Decimal.h"

namespace gs {

struct CPlayerUnit {
    Decimal level = 0;        // 0 = not yet bought
    float spawnTime = 0;      // count-down to the next spawn in battle
    float spawnTimeMax = 10;  // seconds between spawns
    Decimal maxHP = 10;
    Decimal armor = 1;
    Decimal power = 3;
    float moveSpeed = 0;
    Decimal price = 0;  // gold price of the next level; Decimal::Max when past the largest number
    float criticalRate = 0.05f;
    Decimal criticalDamage = Decimal::FromParts(15, 0, 0, false, 1);  // 1.5
    int index = 0;  // row in the soldier or hero table
    enumUnitType unitType = enumUnitType::melee;
    // Resource path of the unit template ("Prefabs/Player/" + the record's prefabFilename); the
    // battle makes its units from it through the resource cache.
    std::string res;
    int metal = 0;  // medals from reborn; each adds 50 % to the base stats

    // Derives this soldier type's stats and price from soldier table row `index` (not used for a
    // hero's unitData, which CPlayerHero::Setting fills).
    void Setting();

    // The level price series, kept so that Setting stays cheap at any level.
    PriceSeries priceSeries;

    // The progress and stat fields (the price series is a cache and not among them).
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("level", r.level);
        visit("spawnTime", r.spawnTime);
        visit("spawnTimeMax", r.spawnTimeMax);
        visit("maxHP", r.maxHP);
        visit("armor", r.armor);
        visit("power", r.power);
        visit("moveSpeed", r.moveSpeed);
        visit("price", r.price);
        visit("criticalRate", r.criticalRate);
        visit("criticalDamage", r.criticalDamage);
        visit("index", r.index);
        visit("unitType", r.unitType);
        visit("res", r.res);
        visit("metal", r.metal);
    }
};

}  // namespace gs
