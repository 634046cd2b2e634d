/*
 * Turns each start, stop or volume call into a request record and plays nothing. They all go
 * through Record, which holds the limit; PlayCount searches what is left, so plays already pushed
 * out are not counted.
 */
#include "engine/audio/NullAudio.h"

#include <algorithm>
#include <utility>

namespace gs {

VoiceId NullAudio::StartVoice(std::string_view resourcePath, const PlayParams& params) {
    const VoiceId voice = nextId_++;
    Record({AudioRequest::Kind::Play, std::string(resourcePath), voice, params});
    return voice;
}

void NullAudio::Stop(VoiceId voice) { Record({AudioRequest::Kind::Stop, {}, voice, {}}); }

void NullAudio::StopAll() { Record({AudioRequest::Kind::StopAll, {}, kNoVoice, {}}); }

void NullAudio::SetVoiceVolume(VoiceId voice, float volume) {
    Record({AudioRequest::Kind::SetVolume, {}, voice, PlayParams{volume, 0.0f}});
}

std::size_t NullAudio::PlayCount(std::string_view resourcePath) const {
    return static_cast<std::size_t>(std::count_if(
        requests_.begin(), requests_.end(), [resourcePath](const AudioRequest& request) {
            return request.kind == AudioRequest::Kind::Play && request.resourcePath == resourcePath;
        }));
}

void NullAudio::Record(AudioRequest request) {
    // A limit of zero keeps nothing; without this return, pop_front below would run on an empty
    // deque.
    if (kept_ == 0) return;
    if (requests_.size() == kept_) requests_.pop_front();
    requests_.push_back(std::move(request));
}

}  // namespace gs
