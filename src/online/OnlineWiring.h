#pragma once
// What the start-up hands the online room: the connection to the cloud service and the hook that
// backs the local preference store up before a cloud restore overwrites it. The program's start-up
// sets the maker; without one (tests, tools) the game runs with no reachable service. Both back
// the store up into its backups folder before a restore.
#include <functional>
#include <memory>
#include <string>

#include "online/CloudConnection.h"

namespace gs::online {

struct OnlineWiring {
    std::unique_ptr<CloudConnection> connection;
    // Runs before a restore overwrites the local store; throws when the backup failed (the
    // restore is then refused).
    std::function<void()> backupLocalStore;

    using Maker = std::function<OnlineWiring()>;
    // The game's own wiring: the connection cloud.url asks for (embedded or HTTP) on the data
    // folder, or, when that cannot be opened, none reachable (logged).
    static OnlineWiring ForDataFolder(const std::string& dataDir);
    // The default backup: the store as it is now, copied into its backups folder.
    static void BackUpBeforeRestore();
    // The wiring for a new game scene: the installed maker's, or the stand-in described above.
    static OnlineWiring Make();
    static void SetMaker(Maker maker);
};

}  // namespace gs::online
