#pragma once
// Starts the battle's sounds. A sound is a short-lived scene object made from its template at the
// place it is heard and destroyed when it has played; each sound id starts at most once every
// 0.1 s of game time, so a hundred coins collected in one frame make one sound.
#include <array>
#include <string_view>

#include "battle/CBattleService.h"
#include "battle/PresentationEnums.h"
#include "engine/resources/PrefabRef.h"
#include "engine/scene/Math.h"

namespace gs {

class CSoundManager : public CBattleService<CSoundManager> {
  public:
    static constexpr std::string_view kObjectName = "SoundManager";
    static constexpr size_t kSoundCount = static_cast<size_t>(enumSound::max);
    static constexpr float kRepeatDelay = 0.1f;
    // The template of each sound id, in id order; the sound file has the same resource path.
    static const std::array<std::string_view, kSoundCount> kSoundPaths;

    struct CSoundObject {
        PrefabRef res;
        float delayTime = 0;  // game seconds before this id may start again
    };

    // Starts the sound at `pos`, lasting `time` seconds, unless the same id started less than
    // 0.1 s ago. True when it started.
    bool Create(enumSound eft, Vec3 pos, float time);

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::array<CSoundObject, kSoundCount> soundObj;
};

}  // namespace gs
