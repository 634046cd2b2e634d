#pragma once
// `gildedspires shot`: a PNG of the game without a display — the title, a battle after some
// seconds of play, or a sheet of captions in every language.
#include <string>

namespace gs {

struct ShotOptions {
    std::string out = "shot.png";
    int tower = -1;  // enter this tower's battle first (-1: stay on the start screen)
    int difficulty = 0;
    double seconds = 20;  // game time played before the picture
    unsigned long long seed = 1;
    bool captions = false;  // the nine languages' sample captions instead
    bool save = false;      // keep the progress the run makes; otherwise the store is not written
};

int RunShot(const ShotOptions& options);

}  // namespace gs
