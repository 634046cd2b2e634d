#pragma once
// The battle HUD's texts and colours that follow from plain values: clocks, the floor counter,
// the seal button's floors, and the tower name and difficulty colours.
#include <string>
#include <string_view>

#include "core/ProgressEnums.h"
#include "engine/scene/Math.h"

namespace gs {

// Whole seconds (the fraction dropped, never below 0) as "hh:mm:ss", each part at least two digits.
std::string HoursClockText(float seconds);
// Whole seconds as "mm:ss", the minutes at least two digits.
std::string MinutesClockText(float seconds);
// "Boss Floor" on the top floor; the infinity tower counts without a total; otherwise
// "reached / floors below the boss".
std::string FloorCounterText(int reachedFloor, int topFloor);
// "40 > 60": the sealed floor and the one twenty floors up.
std::string SealFloorsText(int sealedFloor);

// The tower name's colour by tower index: the six ordinary towers' colours, repeated by the boss
// towers from index 7 on; the infinity tower is white.
Color TowerNameColor(int towerIdx);

struct DifficultyLook {
    std::string_view textId;  // "uidifficult1" ...
    Color plate;              // tint of the tower name plate
    Color text;               // colour of the difficulty name
};
DifficultyLook LookOf(enumDifficulty difficulty);

}  // namespace gs
