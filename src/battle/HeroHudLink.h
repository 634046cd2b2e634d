#pragma once
// What the hero shares with the battle HUD: the climb switch the HUD's button flips (the HUD
// resets it at its set-up), and the two notices of the hero's death, sent as messages to the live
// battle screen. Without a battle screen the notices go nowhere.
#include "engine/scene/NameId.h"

namespace gs {

struct HeroHudLink {
    static inline const MessageId kSetHeroDieEft{"SetHeroDieEft"};
    static inline const MessageId kSetHeroArtifactReviveEft{"SetHeroArtifactReviveEft"};

    // While on, the hero climbs one floor each time it passes the end of its floor.
    static inline bool heroUp = false;

    // The hero fell and is out until its cool-down ends.
    static void SetHeroDieEft();
    // The hero fell and the revival artifact lets it return at once.
    static void SetHeroArtifactReviveEft();
};

}  // namespace gs
