/*
 * Finds, decodes and remembers clips. Get answers from the map when it can; otherwise it calls
 * Load and turns an AudioError into a log line and a null clip. The map has no lock of its own.
 */
#include "engine/audio/SoundCache.h"

#include "engine/audio/WavLoader.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"

namespace gs {

std::shared_ptr<const SoundClip> SoundCache::Get(std::string_view resourcePath) {
    std::string key(resourcePath);
    if (const auto found = clips_.find(key); found != clips_.end()) return found->second;
    std::shared_ptr<const SoundClip> clip;
    try {
        clip = Load(resourcePath);
    } catch (const AudioError& error) {
        Log::Write("Sound " + key + " cannot be played: " + error.what());
    }
    // A null clip is stored too, which is what prevents a second search and log line. The key is
    // moved only here, after the log has used it.
    clips_.emplace(std::move(key), clip);
    return clip;
}

std::shared_ptr<const SoundClip> SoundCache::Load(std::string_view resourcePath) const {
    const auto file = ContentPaths::Find(resourcePath, {".wav"});
    if (!file) {
        throw AudioError("no file " + std::string(resourcePath) + ".wav under " +
                         ContentPaths::ContentRoot());
    }
    return std::make_shared<const SoundClip>(LoadWavFile(*file, format_));
}

}  // namespace gs
