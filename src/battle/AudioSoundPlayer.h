#pragma once
// The battle's sounds played on the installed audio device (no panning: the position is unused).
#include "battle/SoundPlayer.h"

namespace gs {

class AudioSoundPlayer final : public SoundPlayer {
  public:
    void Play(std::string_view resourcePath, Vec3 position, float seconds) override;
};

}  // namespace gs
