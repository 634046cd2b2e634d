/*
 * Loads one template per sound id, then rations starts with a countdown per id. Update lowers the
 * countdowns and Create refuses an id while its own is above 0, so different sounds never block
 * each other.
 */
#include "battle/CSoundManager.h"

#include <stdexcept>

#include "battle/SoundPlayer.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace gs {

const std::array<std::string_view, CSoundManager::kSoundCount> CSoundManager::kSoundPaths = {
    "Sound/sfxPrefab_dropTicket", "Sound/sfxPrefab_getGold",   "Sound/sfxPrefab_DieMonster",
    "Sound/sfxPrefab_DieUnit",    "Sound/sfxPrefab_getTicket",
};

void CSoundManager::Awake() {
    for (size_t i = 0; i < kSoundCount; ++i) soundObj[i].res = Resources::Load(kSoundPaths[i]);
}

void CSoundManager::Update() {
    const float dt = Time().DeltaTime();
    // Idle slots run on below 0, which is fine because Create tests only the sign. After a start
    // at 0.1, frames of 0.04 s leave 0.06, 0.02 and -0.02, so the third one frees the id.
    for (CSoundObject& slot : soundObj) slot.delayTime -= dt;
}

bool CSoundManager::Create(enumSound eft, Vec3 pos, float time) {
    const auto index = static_cast<size_t>(eft);
    if (index >= kSoundCount) throw std::out_of_range("CSoundManager::Create: no such sound id");
    CSoundObject& slot = soundObj[index];
    if (slot.delayTime > 0) return false;
    slot.delayTime = kRepeatDelay;
    GameObject& sound = slot.res->Instantiate(GetWorld(), pos);
    GetWorld().Destroy(sound, time);
    SoundPlayer::Current().Play(slot.res->Path(), pos, time);
    return true;
}

}  // namespace gs
