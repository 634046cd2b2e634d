#include "console/GameBoot.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/ContentCheck.h"
#include "core/AppMessages.h"
#include "core/CCommon.h"
#include "core/SaveBackups.h"
#include "data/CDataBase.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"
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

// The game starts only on content the data check passes.
void RefuseUnplayableContent() {
    const std::vector<std::string> problems = FindContentProblems();
    if (problems.empty()) return;
    throw std::runtime_error(problems.size() == 1
                                 ? problems.front()
                                 : fmt::format("{} (and {} more problems; check-data lists them)",
                                               problems.front(), problems.size() - 1));
}

}  // namespace

World& BootGame(uint64_t seed, ProgressWrites writes) {
    Settings::Load(ContentPaths::ContentRoot() + "/settings.toml",
                   ContentPaths::DataDir() + "/settings.toml");
    DataFolderLock::Acquire(ContentPaths::DataDir());
    const std::string prefsFile = ContentPaths::DataDir() + "/prefs.xml";
    RemoveStaleTemporaries(prefsFile);
    OpenStoreNamingBackup(prefsFile);
    PlayerPrefs::SetFlushPolicy({.intervalSeconds = Settings::Float("save.flush_interval"),
                                 .sync = FileSync::Durable,
                                 .leaveFile = writes == ProgressWrites::Dropped});
    Random::Game().Seed(seed);
    RegisterGameComponents();
    RefuseUnplayableContent();
    WorldStorage() = std::make_unique<World>();
    try {
        BuildGameScene(*WorldStorage());
        WorldStorage()->Step(0);
    } catch (...) {
        // A half-built scene is taken down now, while everything it refers to still lives,
        // rather than by the function-static's destructor at exit.
        WorldStorage().reset();
        throw;
    }
    return *WorldStorage();
}

World& BootedWorld() { return *WorldStorage(); }

void ShutdownGame() {
    // As when the application is closed: the pause notification first (the battle saves on it),
    // then the quit notification.
    WorldStorage()->SendToAll(kOnApplicationPause, MessageArg(true));
    WorldStorage()->SendToAll(kOnApplicationQuit);
    PlayerPrefs::Save();
    PlayerPrefs::Flush();
    // A run that keeps no progress leaves no copy of it either.
    if (!PlayerPrefs::LeavesFile()) BackupStore("quit");
    WorldStorage().reset();
}

std::string ShutdownAfterFailure(const std::string& what) {
    Log::Write("the game stops after an error in a frame: " + what);
    try {
        ShutdownGame();
    } catch (const std::exception& e) {
        Log::Write("the world failed again while closing (" + std::string(e.what()) +
                   "); saving the progress directly");
        CCommon::Save();
        PlayerPrefs::Flush();
        WorldStorage().reset();
    }
    return CDataBase::GetText("uierrorquit");
}

}  // namespace gs
