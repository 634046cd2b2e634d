#include "console/GameBoot.h"

#include <memory>

#include "core/AppMessages.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Random.h"
#include "engine/util/Settings.h"
#include "registry/GameComponents.h"
#include "registry/GameScene.h"

namespace gs {
namespace {

std::unique_ptr<World>& WorldStorage() {
    static std::unique_ptr<World> world;
    return world;
}

}  // namespace

World& BootGame(uint64_t seed) {
    Settings::Load(ContentPaths::ContentRoot() + "/settings.toml",
                   ContentPaths::DataDir() + "/settings.toml");
    PlayerPrefs::Open(ContentPaths::DataDir() + "/prefs.xml");
    Random::Game().Seed(seed);
    RegisterGameComponents();
    WorldStorage() = std::make_unique<World>();
    BuildGameScene(*WorldStorage());
    WorldStorage()->Step(0);
    return *WorldStorage();
}

World& BootedWorld() { return *WorldStorage(); }

void ShutdownGame() {
    // As when the application is closed: the pause notification first (the battle saves on it),
    // then the quit notification.
    WorldStorage()->SendToAll(kOnApplicationPause, MessageArg(true));
    WorldStorage()->SendToAll(kOnApplicationQuit);
    PlayerPrefs::Save();
    WorldStorage().reset();
}

}  // namespace gs
