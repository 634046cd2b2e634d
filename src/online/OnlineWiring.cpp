#include "online/OnlineWiring.h"

#include <stdexcept>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"
#include "online/UnreachableCloud.h"

namespace gs::online {
namespace {

OnlineWiring::Maker& InstalledMaker() {
    static OnlineWiring::Maker maker;
    return maker;
}

// Keeps the store as it is now beside its file (prefs.xml.before-cloud-restore, numbered).
void KeepStoreBesideItsFile() {
    const std::string copy = PlayerPrefs::KeepCopy("before-cloud-restore");
    if (!copy.empty()) Log::Write("cloud restore: the local store was kept as " + copy);
}

}  // namespace

OnlineWiring OnlineWiring::Make() {
    if (InstalledMaker()) return InstalledMaker()();
    OnlineWiring wiring;
    wiring.connection = std::make_unique<UnreachableCloud>();
    wiring.backupLocalStore = KeepStoreBesideItsFile;
    return wiring;
}

void OnlineWiring::SetMaker(Maker maker) { InstalledMaker() = std::move(maker); }

}  // namespace gs::online
