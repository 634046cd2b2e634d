#pragma once
// Sound through SDL2's audio output. SDL's thread calls back for every buffer; the voices are
// mixed there under the device lock, which every method here takes around the voice pool.
// Works with any SDL audio driver, including "dummy" (SDL_AUDIODRIVER=dummy).
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioConfig.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundCache.h"
#include "engine/audio/VoicePool.h"

namespace gs {

class SdlAudio final : public AudioDevice {
  public:
    // Opens the default output device and starts it. Throws AudioError with SDL's reason when
    // SDL has no working audio driver or device.
    static std::unique_ptr<SdlAudio> Open(const AudioConfig& config);
    ~SdlAudio() override = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Preload(std::string_view resourcePath) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    std::string_view BackendName() const override { return "sdl"; }

    // The layout SDL gave us (rate and channels may differ from what was asked).
    ClipFormat DeviceFormat() const { return pool_->Format(); }

  protected:
    VoiceId StartVoice(std::string_view resourcePath, const PlayParams& params) override;
    void OnGainChanged() override;

  private:
    // Holds one reference on SDL's audio subsystem for the device's lifetime.
    struct Subsystem {
        Subsystem();
        ~Subsystem();
        Subsystem(const Subsystem&) = delete;
        Subsystem& operator=(const Subsystem&) = delete;
    };
    // The open device; closing it waits for a running callback, so it is the last member (the
    // first destroyed): the callback never sees the pool, cache or mix buffer gone.
    struct Device {
        SDL_AudioDeviceID id = 0;
        Device() = default;
        ~Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;
    };
    class Lock;

    explicit SdlAudio(const AudioConfig& config);
    static void SDLCALL Callback(void* self, Uint8* stream, int length);
    void FillStream(std::span<std::uint8_t> stream);

    Subsystem subsystem_;
    SampleFormat sampleFormat_ = SampleFormat::Float32;
    std::optional<VoicePool> pool_;
    std::optional<SoundCache> cache_;
    std::vector<float> mixBuffer_;
    float gain_ = 1.0f;  // Gain() as the audio thread sees it
    Device device_;
};

}  // namespace gs
