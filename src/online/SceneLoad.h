#pragma once
// Loading a scene by name ("load", "game"): the start-up that builds the scenes installs the
// loader; the permission scene and the start screen ask it to go on.
#include <functional>
#include <string>

#include "engine/util/Log.h"

namespace gs::online {

class SceneLoad {
  public:
    static inline std::function<void(const std::string& scene)> loader;

    static void Load(const std::string& scene) {
        if (loader) {
            loader(scene);
            return;
        }
        Log::Write("no scene loader: scene " + scene + " not loaded");
    }
};

}  // namespace gs::online
