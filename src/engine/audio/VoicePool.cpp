/*
 * Tracks voices in two lists: those playing and those ramping down. Start puts a voice in the
 * first; Stop, StopAll or a steal passes it through FadeOut to the second, where ids are no longer
 * looked up, so to callers it has ended though it may still be heard. Mix advances both lists and
 * drops what has finished.
 */
#include "engine/audio/VoicePool.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace gs {
namespace {

// A template so that IsPlaying can search the const list, and Stop and SetVolume the mutable one.
template <class Voices>
auto FindById(Voices& voices, VoiceId id) {
    return std::find_if(voices.begin(), voices.end(),
                        [id](const Voice& voice) { return voice.id == id; });
}

}  // namespace

VoicePool::VoicePool(std::size_t maxVoices, ClipFormat format, double stopFadeSeconds)
    : maxVoices_(maxVoices),
      format_(format),
      fadeFrames_(static_cast<std::size_t>(
          std::lround(std::max(0.0, stopFadeSeconds) * format.sampleRate))) {
    if (maxVoices_ == 0) throw std::invalid_argument("an audio device needs at least one voice");
    if (format_.sampleRate <= 0 || format_.channels <= 0) {
        throw std::invalid_argument("audio format needs a positive rate and channel count");
    }
    // Both lists keep their storage, so the audio thread never allocates.
    playing_.reserve(maxVoices_);
    fading_.reserve(maxVoices_);
}

VoicePool::Started VoicePool::Start(std::shared_ptr<const SoundClip> clip,
                                    const PlayParams& params) {
    if (!clip) throw std::invalid_argument("no clip to play");
    // MixVoice steps through the output by the clip's own channel count and does not resample, so
    // another layout would land in the wrong channels or play at the wrong speed.
    if (clip->format.channels != format_.channels ||
        clip->format.sampleRate != format_.sampleRate) {
        throw std::invalid_argument(clip->name + ": clip layout differs from the device's");
    }
    Started started;
    if (playing_.size() == maxVoices_) {
        started.stolen = playing_.front().id;
        // Moving the oldest voice out leaves an entry without a clip, so it is erased at once.
        FadeOut(std::move(playing_.front()));
        playing_.erase(playing_.begin());
    }
    playing_.push_back(MakeVoice(std::move(clip), params));
    started.id = playing_.back().id;
    return started;
}

Voice VoicePool::MakeVoice(std::shared_ptr<const SoundClip> clip, const PlayParams& params) {
    Voice voice;
    voice.id = nextId_++;
    voice.endFrame = clip->Frames();
    voice.fadeStart = voice.endFrame;
    if (params.maxSeconds > 0.0f && std::isfinite(params.maxSeconds)) {
        // At 44100 Hz, 0.5 seconds cuts at frame 22050; with a 441-frame fade the ramp starts at
        // 21609. A cut at or past the clip's end changes nothing.
        const auto cut = static_cast<std::size_t>(
            std::lround(static_cast<double>(params.maxSeconds) * format_.sampleRate));
        if (cut < voice.endFrame) {
            // One frame is kept when the time rounds to 0. The fade is limited to the voice's
            // length, so the unsigned subtraction cannot wrap.
            voice.endFrame = std::max<std::size_t>(cut, 1);
            voice.fadeStart = voice.endFrame - std::min(fadeFrames_, voice.endFrame);
        }
    }
    voice.volume = ClampVolume(params.volume);
    voice.clip = std::move(clip);
    return voice;
}

bool VoicePool::Stop(VoiceId id) {
    const auto it = FindById(playing_, id);
    if (it == playing_.end()) return false;
    FadeOut(std::move(*it));
    playing_.erase(it);
    return true;
}

void VoicePool::StopAll() {
    for (Voice& voice : playing_) FadeOut(std::move(voice));
    playing_.clear();
}

bool VoicePool::SetVolume(VoiceId id, float volume) {
    const auto it = FindById(playing_, id);
    if (it == playing_.end()) return false;
    it->volume = ClampVolume(volume);
    return true;
}

bool VoicePool::IsPlaying(VoiceId id) const { return FindById(playing_, id) != playing_.end(); }

void VoicePool::Mix(std::span<float> out, float gain) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : playing_) MixVoice(voice, out, gain);
    for (Voice& voice : fading_) MixVoice(voice, out, gain);
    std::erase_if(playing_, [](const Voice& voice) { return voice.Finished(); });
    std::erase_if(fading_, [](const Voice& voice) { return voice.Finished(); });
}

void VoicePool::FadeOut(Voice voice) {
    // At the limit the oldest fade is cut off, which keeps the list within its reserved storage.
    if (fading_.size() == maxVoices_) fading_.erase(fading_.begin());
    // A fade already under way (a cut near its end) keeps its own, shorter ramp.
    if (voice.fadeStart > voice.frame) {
        voice.fadeStart = voice.frame;
        // Stopped at frame 1000 with 441 fade frames, a voice ends at 1441, or sooner if its own
        // end comes first. With no fade frames it is finished at once and the next Mix drops it.
        voice.endFrame = std::min(voice.endFrame, voice.frame + fadeFrames_);
    }
    fading_.push_back(std::move(voice));
}

}  // namespace gs
