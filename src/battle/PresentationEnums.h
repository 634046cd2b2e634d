#pragma once
// The battle's effect and sound ids. The value of each is its row in the spawners' fixed tables of
// resource paths (CEffectManager, CSoundManager); `max` is the count.
namespace gs {

enum class enumEffect : int {
    sealFloor = 0,
    unlockFloor = 1,
    heal = 2,
    healTarget = 3,
    critical = 4,
    moveFloorOut = 5,
    moveFloorIn = 6,
    levelUp = 7,
    trapFloorDown = 8,
    max = 9,
};

enum class enumSound : int {
    dropGem = 0,
    getGold = 1,
    dieMonster = 2,
    diePlayer = 3,
    getTicket = 4,
    max = 5,
};

}  // namespace gs
