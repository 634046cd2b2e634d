#pragma once
// Chooses the audio backend at start.
#include <memory>

#include "engine/audio/AudioConfig.h"
#include "engine/audio/AudioDevice.h"

namespace gs {

enum class AudioBackend { Sdl, Null };

// The SDL device when asked for and available; otherwise the null device. When SDL cannot open
// one (no driver, no sound card) that is logged as one line and the game goes on silent.
std::unique_ptr<AudioDevice> OpenAudioDevice(AudioBackend backend, const AudioConfig& config = {});

}  // namespace gs
