#pragma once
// What the game plays sounds through. Backends: SdlAudio (the speakers) and NullAudio (plays
// nothing, records what was asked; headless runs and tests). Callers cannot tell them apart.
// Main thread only.
#include <string_view>

#include "engine/audio/AudioTypes.h"

namespace gs {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Starts the sound of a resource path ("Sound/sfxPrefab_getGold"). Returns its voice, or
    // kNoVoice when the sound cannot be played (the reason is logged once per path).
    VoiceId Play(std::string_view resourcePath, const PlayParams& params = {}) {
        return StartVoice(resourcePath, params);
    }
    // Loads a sound ahead of its first play, so that play does not read a file mid-frame.
    virtual bool Preload(std::string_view resourcePath) = 0;
    // Stopping a voice that already ended (or kNoVoice) does nothing.
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual std::string_view BackendName() const = 0;

    // Master volume 0..1 (the game's sound option sets 1 or 0); mute silences without losing it.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return master_; }
    void SetMuted(bool muted);
    bool Muted() const { return muted_; }

  protected:
    virtual VoiceId StartVoice(std::string_view resourcePath, const PlayParams& params) = 0;
    // Called after the master volume or mute changed; Gain() has the new value.
    virtual void OnGainChanged() {}
    float Gain() const { return muted_ ? 0.0f : master_; }

  private:
    float master_ = 1.0f;
    bool muted_ = false;
};

}  // namespace gs
