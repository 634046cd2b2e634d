#pragma once
// Sounds by resource path ("Sound/hit" is <content>/Sound/hit.wav), decoded for one device
// layout on first use and kept for the run.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/SoundClip.h"

namespace gs {

class SoundCache {
  public:
    explicit SoundCache(ClipFormat format) : format_(format) {}

    // The clip, or nullptr when its file is missing or unreadable; that is logged once per path
    // and the path is not tried again.
    std::shared_ptr<const SoundClip> Get(std::string_view resourcePath);
    // The decoded clip; throws AudioError naming the path or file on any failure. Not cached.
    std::shared_ptr<const SoundClip> Load(std::string_view resourcePath) const;

  private:
    ClipFormat format_;
    std::unordered_map<std::string, std::shared_ptr<const SoundClip>> clips_;
};

}  // namespace gs
