/*
 * Connects the game's calls to SDL's audio callback. Starting a sound fetches its clip from the
 * cache and hands it to the voice pool; SDL's callback leads to FillStream, which mixes the pool
 * into a float buffer and writes it out in the device's sample format. Both sides share the pool
 * and gain_ under SDL's device lock, while the cache is used outside it. The constructor must
 * build the pool and the mix buffer before it unpauses the device.
 */
#include "engine/audio/SdlAudio.h"

#include <algorithm>
#include <string>

namespace gs {

// SDL's device lock: the audio callback runs under it, so the pool is never seen half-changed.
class SdlAudio::Lock {
  public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Lock() { SDL_UnlockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};

SdlAudio::Subsystem::Subsystem() {
    // Throwing from the constructor means the destructor does not run, so a failed init is not
    // paired with a quit.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw AudioError(std::string("no audio driver: ") + SDL_GetError());
    }
}

SdlAudio::Subsystem::~Subsystem() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

SdlAudio::Device::~Device() {
    // The id stays 0 when opening failed; SdlAudio's constructor then throws, and this still runs
    // while its members are torn down.
    if (id != 0) SDL_CloseAudioDevice(id);
}

std::unique_ptr<SdlAudio> SdlAudio::Open(const AudioConfig& config) {
    return std::unique_ptr<SdlAudio>(new SdlAudio(config));
}

SdlAudio::SdlAudio(const AudioConfig& config) : sampleFormat_(config.format) {
    SDL_AudioSpec wanted{};
    wanted.freq = config.sampleRate;
    wanted.format = config.format == SampleFormat::Int16 ? AUDIO_S16SYS : AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(std::clamp(config.channels, 1, 8));
    wanted.samples = static_cast<Uint16>(std::clamp(config.bufferFrames, 64, 8192));
    wanted.callback = &SdlAudio::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The sample format stays as asked (SDL converts if the hardware wants another); rate,
    // channels and buffer size follow the device, and clips are decoded to match.
    device_.id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE |
                                SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_.id == 0) throw AudioError(std::string("no audio device: ") + SDL_GetError());
    const ClipFormat format{obtained.freq, obtained.channels};
    pool_.emplace(config.maxVoices, format, config.stopFadeSeconds);
    cache_.emplace(format);
    // One float per sample of a full device buffer: 1024 stereo frames need 2048. Sized once here
    // so that the callback need not allocate.
    mixBuffer_.resize(static_cast<std::size_t>(obtained.samples) * obtained.channels);
    SDL_PauseAudioDevice(device_.id, 0);  // opened paused; the callback may run from here on
}

VoiceId SdlAudio::StartVoice(std::string_view resourcePath, const PlayParams& params) {
    // Looked up before the lock is taken: a first use reads and decodes a file, and holding the
    // lock for that would stall the callback.
    auto clip = cache_->Get(resourcePath);
    if (!clip) return kNoVoice;
    const Lock lock(device_.id);
    return pool_->Start(std::move(clip), params).id;
}

bool SdlAudio::Preload(std::string_view resourcePath) {
    return cache_->Get(resourcePath) != nullptr;
}

void SdlAudio::Stop(VoiceId voice) {
    const Lock lock(device_.id);
    pool_->Stop(voice);
}

void SdlAudio::StopAll() {
    const Lock lock(device_.id);
    pool_->StopAll();
}

void SdlAudio::SetVoiceVolume(VoiceId voice, float volume) {
    const Lock lock(device_.id);
    pool_->SetVolume(voice, volume);
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    const Lock lock(device_.id);
    return pool_->IsPlaying(voice);
}

void SdlAudio::OnGainChanged() {
    const Lock lock(device_.id);
    // The callback reads this copy instead of calling Gain() from its own thread.
    gain_ = Gain();
}

void SDLCALL SdlAudio::Callback(void* self, Uint8* stream, int length) {
    static_cast<SdlAudio*>(self)->FillStream({stream, static_cast<std::size_t>(length)});
}

void SdlAudio::FillStream(std::span<std::uint8_t> stream) {
    const std::size_t sampleBytes = SampleBytes(sampleFormat_);
    const auto channels = static_cast<std::size_t>(pool_->Format().channels);
    // A stream longer than the mix buffer is filled in several passes, each continuing the voices
    // where the last one left them.
    while (!stream.empty()) {
        std::size_t samples = std::min(mixBuffer_.size(), stream.size() / sampleBytes);
        // Whole frames only, or the channels would shift in the next pass: with 2 channels, 7
        // samples become 6.
        samples -= samples % channels;
        if (samples == 0) {  // a torn tail shorter than one frame
            std::fill(stream.begin(), stream.end(), std::uint8_t{0});
            return;
        }
        const std::span<float> mixed(mixBuffer_.data(), samples);
        pool_->Mix(mixed, gain_);
        WriteSamples(mixed, sampleFormat_, stream.first(samples * sampleBytes));
        stream = stream.subspan(samples * sampleBytes);
    }
}

}  // namespace gs
