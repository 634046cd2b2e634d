/*
 * Picks the device at start, falling back to the null one only on AudioError; other exceptions,
 * such as the voice pool's std::invalid_argument for zero voices, pass through to the caller.
 */
#include "engine/audio/OpenAudio.h"

#include <string>

#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/util/Log.h"

namespace gs {

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioBackend backend, const AudioConfig& config) {
    if (backend == AudioBackend::Null) return std::make_unique<NullAudio>();
    try {
        return SdlAudio::Open(config);
    } catch (const AudioError& error) {
        Log::Write(std::string("Audio: ") + error.what() + "; playing without sound");
        return std::make_unique<NullAudio>();
    }
}

}  // namespace gs
