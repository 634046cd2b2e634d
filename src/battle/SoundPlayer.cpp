/*
 * Keeps one shared player pointer and hands out a silent player while it is null.
 */
#include "battle/SoundPlayer.h"

namespace gs {
namespace {

SoundPlayer* installed = nullptr;

}  // namespace

SoundPlayer& SoundPlayer::Current() {
    static NullSoundPlayer silent;
    return installed != nullptr ? *installed : silent;
}

void SoundPlayer::Install(SoundPlayer* player) { installed = player; }

}  // namespace gs
