#pragma once
// One hit in flight: the attacker (unit, bullet, trap or skill) fills it and hands it to the
// target, which reads it at once. Each attacker keeps one and reuses it for every hit it deals.
#include "engine/scene/ObjectRef.h"
#include "engine/util/Decimal.h"

namespace gs {

struct CDamageData {
    ObjectRef from;          // the attacker; empty for traps and skills
    Decimal level = 0;       // the attacker's level; the target's defence is measured against it
    float direction = 0;     // the attacker's facing, +1 or -1
    Decimal damage = 0;      // raw damage before defence
    float criticalRate = 0;  // chance of a critical hit, 0..1
    Decimal criticalDamage = 0;  // damage multiplier of a critical hit
    bool push = true;            // the hit knocks the target back
    bool hero = false;           // the attacker is the hero
};

}  // namespace gs
