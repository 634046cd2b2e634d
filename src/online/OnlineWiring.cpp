#include "online/OnlineWiring.h"

#include <exception>
#include <string>

#include "engine/net/MainThreadQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"
#include "online/CloudConnectionFactory.h"
#include "online/UnreachableCloud.h"

namespace gs::online {
namespace {

OnlineWiring::Maker& InstalledMaker() {
    static OnlineWiring::Maker maker;
    return maker;
}

}  // namespace

// prefs.xml.before-cloud-restore, numbered when taken.
void OnlineWiring::KeepStoreBesideItsFile() {
    const std::string copy = PlayerPrefs::KeepCopy("before-cloud-restore");
    if (!copy.empty()) Log::Write("cloud restore: the local store was kept as " + copy);
}

OnlineWiring OnlineWiring::ForDataFolder(const std::string& dataDir) {
    OnlineWiring wiring;
    wiring.backupLocalStore = KeepStoreBesideItsFile;
    try {
        wiring.connection = MakeCloudConnection(dataDir, MainThreadQueue::Main());
    } catch (const std::exception& e) {
        Log::Write(std::string("the cloud service cannot be used: ") + e.what());
        wiring.connection = std::make_unique<UnreachableCloud>();
    }
    return wiring;
}

OnlineWiring OnlineWiring::Make() {
    if (InstalledMaker()) return InstalledMaker()();
    OnlineWiring wiring;
    wiring.connection = std::make_unique<UnreachableCloud>();
    wiring.backupLocalStore = KeepStoreBesideItsFile;
    return wiring;
}

void OnlineWiring::SetMaker(Maker maker) { InstalledMaker() = std::move(maker); }

}  // namespace gs::online
