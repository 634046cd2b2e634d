/*
 * Decides which cloud connection and backup hook the online room gets. Make uses the maker set
 * through SetMaker if there is one and otherwise builds an unreachable connection; ForDataFolder
 * tries the configured connection and falls back to the unreachable one.
 */
#include "online/OnlineWiring.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/SaveBackups.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/util/Log.h"
#include "online/CloudConnectionFactory.h"
#include "online/UnreachableCloud.h"

namespace gs::online {
namespace {

// A function-local static is built on first use, so SetMaker works even when called during static
// initialization.
OnlineWiring::Maker& InstalledMaker() {
    static OnlineWiring::Maker maker;
    return maker;
}

}  // namespace

// A copy in the store's backups folder; a failed copy refuses the restore.
void OnlineWiring::BackUpBeforeRestore() {
    const StoreBackupResult backup = BackupStore("cloud-restore");
    if (!backup.Ok()) throw std::runtime_error(backup.error);
    Log::Write("cloud restore: the local store was backed up as " + backup.path);
}

OnlineWiring OnlineWiring::ForDataFolder(const std::string& dataDir) {
    OnlineWiring wiring;
    // Set before the try, so the fallback wiring carries the backup hook too.
    wiring.backupLocalStore = BackUpBeforeRestore;
    try {
        wiring.connection = MakeCloudConnection(dataDir, MainThreadQueue::Main());
    } catch (const std::exception& e) {
        Log::Write(std::string("the cloud service cannot be used: ") + e.what());
        wiring.connection = std::make_unique<UnreachableCloud>();
    }
    return wiring;
}

OnlineWiring OnlineWiring::Make() {
    // The first call fetches the maker, the second runs it; an empty maker counts as none.
    if (InstalledMaker()) return InstalledMaker()();
    OnlineWiring wiring;
    wiring.connection = std::make_unique<UnreachableCloud>();
    wiring.backupLocalStore = BackUpBeforeRestore;
    return wiring;
}

void OnlineWiring::SetMaker(Maker maker) { InstalledMaker() = std::move(maker); }

}  // namespace gs::online
