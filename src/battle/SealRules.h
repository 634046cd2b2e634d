#pragma once
// When the HUD offers sealing twenty more floors, and what it costs. The seal pop-up charges the
// same price, so both read it here.
#include "core/ProgressEnums.h"
#include "engine/util/Decimal.h"

namespace gs {

class CGameMode;

inline constexpr int kSealFloors = 20;
// Towers 0-6 can be sealed; boss towers cannot.
inline constexpr int kFirstUnsealableTower = 7;

// GetCoinDropByLevel(GetMonsterLevelByFloor(sealed + 20)) x 2000 x (1, 3 or 6 by difficulty),
// held at the largest number instead of overflowing.
Decimal SealPrice(const CGameMode& battle, int sealedFloor, enumDifficulty difficulty);
// Offered once a unit stands above the next twenty floors, unless those reach the boss floor.
bool SealOffered(int reachedFloor, int sealedFloor, int topFloor);
bool SealableTower(int towerIdx);

// Gems the automatic seal adds to a seal's price while it is switched on.
inline constexpr int kAutoSealGems = 5;

// The seal purchase, one rule for the seal pop-up, the automatic seal and the simulator: refused
// (false, nothing changed) while the gold does not pay `price`; otherwise takes 5 gems as well
// when the automatic seal is on and they are held, unlocks the "seal" achievement, takes the
// gold, seals the next twenty floors and saves.
bool PaySeal(CGameMode& battle, const Decimal& price);

}  // namespace gs
