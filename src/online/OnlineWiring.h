#pragma once
// What the start-up hands the online room: the connection to the cloud service and the hook that
// backs the local preference store up before a cloud restore overwrites it. The program's start-up
// sets the maker; without one the game runs with no reachable service and keeps a copy of the store
// beside its file before a restore.
#include <functional>
#include <memory>

#include "online/CloudConnection.h"

namespace gs::online {

struct OnlineWiring {
    std::unique_ptr<CloudConnection> connection;
    // Runs before a restore overwrites the local store; throws when the backup failed (the
    // restore is then refused).
    std::function<void()> backupLocalStore;

    using Maker = std::function<OnlineWiring()>;
    // The wiring for a new game scene: the installed maker's, or the stand-in described above.
    static OnlineWiring Make();
    static void SetMaker(Maker maker);
};

}  // namespace gs::online
