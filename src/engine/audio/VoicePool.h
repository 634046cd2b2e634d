#pragma once
// The voices of one device: at most maxVoices play at once; starting one more steals the oldest.
// A stopped or stolen voice fades out over a few milliseconds (no click) and then is dropped.
// Not thread-safe: the device holds its lock around every call.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Mixer.h"

namespace gs {

class VoicePool {
  public:
    struct Started {
        VoiceId id = kNoVoice;
        VoiceId stolen = kNoVoice;  // the voice that made room, if one had to
    };

    // Throws std::invalid_argument when maxVoices is 0 or the format is not playable.
    VoicePool(std::size_t maxVoices, ClipFormat format, double stopFadeSeconds);

    // Throws std::invalid_argument for a missing clip or one of another layout than the pool's.
    Started Start(std::shared_ptr<const SoundClip> clip, const PlayParams& params);
    // False when the voice is not playing (never started, ended, stopped or stolen).
    bool Stop(VoiceId id);
    void StopAll();
    bool SetVolume(VoiceId id, float volume);
    bool IsPlaying(VoiceId id) const;
    std::size_t PlayingCount() const { return playing_.size(); }
    std::size_t MaxVoices() const { return maxVoices_; }
    const ClipFormat& Format() const { return format_; }

    // Clears `out` (interleaved in the pool's channel count), adds every voice scaled by `gain`
    // and drops the voices that ended.
    void Mix(std::span<float> out, float gain);

  private:
    // A voice for the whole clip, or cut (with a fade) after params.maxSeconds.
    Voice MakeVoice(std::shared_ptr<const SoundClip> clip, const PlayParams& params);
    // Moves a playing voice to the fading list, making room there when it is full.
    void FadeOut(Voice voice);

    std::size_t maxVoices_;
    ClipFormat format_;
    std::size_t fadeFrames_;
    VoiceId nextId_ = 1;
    std::vector<Voice> playing_;  // oldest first
    std::vector<Voice> fading_;   // oldest first
};

}  // namespace gs
