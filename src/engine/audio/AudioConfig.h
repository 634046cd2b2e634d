#pragma once
// How the output device is opened and how many sounds may overlap.
#include <cstddef>

#include "engine/audio/AudioTypes.h"

namespace gs {

struct AudioConfig {
    int sampleRate = 44100;  // asked for; the device may choose another and clips follow it
    int channels = 2;
    SampleFormat format = SampleFormat::Float32;
    int bufferFrames = 1024;  // about 23 ms at 44.1 kHz
    std::size_t maxVoices = 16;
    double stopFadeSeconds =
        0.005;  // a stopped or stolen sound fades this long instead of clicking
};

}  // namespace gs
