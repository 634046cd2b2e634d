#pragma once
// The silent device: every request is recorded (the most recent ones, up to a limit) so tests
// and headless runs can see what the game asked for. Nothing plays, so no voice is ever playing.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace gs {

struct AudioRequest {
    enum class Kind { Play, Stop, StopAll, SetVolume };
    Kind kind = Kind::Play;
    std::string resourcePath;  // Play
    VoiceId voice = kNoVoice;  // Play (the id handed out), Stop, SetVolume
    PlayParams params;         // Play; SetVolume keeps the new volume in params.volume

    bool operator==(const AudioRequest&) const = default;
};

class NullAudio final : public AudioDevice {
  public:
    explicit NullAudio(std::size_t keptRequests = 4096) : kept_(keptRequests) {}

    bool Preload(std::string_view) override { return true; }
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId) const override { return false; }
    std::string_view BackendName() const override { return "null"; }

    // Oldest first; the oldest are dropped beyond the limit given at construction.
    const std::deque<AudioRequest>& Requests() const { return requests_; }
    // Plays of the resource path among the kept requests.
    std::size_t PlayCount(std::string_view resourcePath) const;
    void ClearRequests() { requests_.clear(); }

  protected:
    VoiceId StartVoice(std::string_view resourcePath, const PlayParams& params) override;

  private:
    void Record(AudioRequest request);

    std::size_t kept_;
    VoiceId nextId_ = 1;
    std::deque<AudioRequest> requests_;
};

}  // namespace gs
