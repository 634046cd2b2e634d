#pragma once
// A boss without special attacks, for boss templates that carry no boss class of their own: on
// every activation it makes the monster on its object the tower's boss (killing it clears the
// tower; it notices units from further away and never wanders) with the boss reward multiplier,
// and stops it from being knocked back. The infinity tower's bosses below its top floor stay
// ordinary monsters with the boss reward. It must come after the monster in the template, so it
// runs after the monster's own activation has reset its reward multiplier.
#include "battle/CBehaviour.h"

namespace gs {

class CUnitMonster;

class CPlainBoss : public CBehaviour {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    CUnitMonster* monster_ = nullptr;
};

}  // namespace gs
