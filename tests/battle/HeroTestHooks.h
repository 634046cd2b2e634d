#pragma once
// What hero tests hold fixed around the hero: a tick clock they move by hand (death and skill
// cool-downs read it) and the HUD's climb switch, off. Both are put back when the hooks go away,
// so each test starts with the device clock.
#include <cstdint>

#include "battle/HeroHudLink.h"
#include "core/TickTime.h"

namespace gs::test {

class HeroTestHooks {
  public:
    static constexpr int64_t kStartTicks = 638'000'000'000'000'000;

    int64_t ticks = kStartTicks;

    HeroTestHooks() {
        TickTime::SetClock([this] { return ticks; });
        HeroHudLink::heroUp = false;
    }
    ~HeroTestHooks() {
        TickTime::SetClock({});
        HeroHudLink::heroUp = false;
    }
    HeroTestHooks(const HeroTestHooks&) = delete;
    HeroTestHooks& operator=(const HeroTestHooks&) = delete;

    void AdvanceSeconds(double seconds) { ticks += ToTicks(seconds); }
    // The tick time `seconds` from now.
    Decimal TicksIn(double seconds) const { return Decimal(ticks + ToTicks(seconds)); }

  private:
    static int64_t ToTicks(double seconds) {
        return static_cast<int64_t>(seconds * static_cast<double>(TickTime::kTicksPerSecond));
    }
};

}  // namespace gs::test
