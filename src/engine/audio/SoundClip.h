#pragma once
// A decoded sound, already in the layout of the device that plays it: interleaved float samples
// in -1..1 at the device's rate and channel count.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioTypes.h"

namespace gs {

struct SoundClip {
    std::string name;  // the file it came from, for messages
    ClipFormat format;
    std::vector<float> samples;

    std::size_t Frames() const {
        return format.channels > 0 ? samples.size() / static_cast<std::size_t>(format.channels) : 0;
    }
};

}  // namespace gs
