/*
 * Carries out one save command on the data folder's preference store without booting the game. Run
 * checks the arguments, opens the store under the folder lock and hands over to the function for
 * the verb. Those functions throw when something goes wrong, and RunSaveCommand turns the
 * exception into a message and exit status 1. The store must be open before any of them runs.
 */
#include "app/SaveCommand.h"

#include <fmt/format.h>

#include <exception>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "core/SaveBackups.h"
#include "core/SaveTransfer.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

// Settings come first because ReadSaveFile takes its size limit from them. The lock comes before
// the temporaries are removed and the store is opened, so neither step touches a folder another
// process holds.
void OpenDataFolderStore() {
    Settings::Load(ContentPaths::ContentRoot() + "/settings.toml",
                   ContentPaths::DataDir() + "/settings.toml");
    DataFolderLock::Acquire(ContentPaths::DataDir());
    const std::string prefsFile = ContentPaths::DataDir() + "/prefs.xml";
    RemoveStaleTemporaries(prefsFile);
    OpenStoreNamingBackup(prefsFile);
}

std::string ReadSaveFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file);
    const auto limit = static_cast<size_t>(Settings::Int("save.max_import_bytes"));
    // One byte more than the limit tells a file that just fits from one that is too large: with a
    // limit of 10, a 10-byte file reads 10 and passes, while a longer one reads 11 and is refused.
    std::string text(limit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (static_cast<size_t>(in.gcount()) > limit) {
        throw std::runtime_error(fmt::format("{} is larger than {} bytes", file, limit));
    }
    // A short read is the normal case here, so the count, not the stream state, gives the length.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

void Export(const std::string& file, std::ostream& out) {
    WriteFileAtomically(file, ExportSaveText(), FileSync::Durable);
    out << "saved game written to " << file << '\n';
}

void Import(const std::string& file, std::ostream& out) {
    if (std::optional<std::string> problem = ImportSaveText(ReadSaveFile(file))) {
        throw std::runtime_error(file + ": " + *problem + "; nothing was changed");
    }
    out << "saved game read from " << file << '\n';
}

void List(std::ostream& out) {
    for (const StoreBackupSummary& backup : ListStoreBackupSummaries()) {
        // A backup that cannot be restored is still listed, with its reason in place of the
        // amounts.
        if (backup.problem) {
            out << fmt::format("{}  {}  cannot be restored: {}\n", backup.name, backup.time,
                               *backup.problem);
        } else {
            out << fmt::format("{}  {}  gold {}  gems {}  medals {}\n", backup.name, backup.time,
                               backup.gold, backup.gems, backup.medals);
        }
    }
}

void Restore(const std::string& name, std::ostream& out) {
    if (std::optional<std::string> problem = RestoreStoreBackup(name)) {
        throw std::runtime_error(*problem + "; nothing was changed");
    }
    out << "restored " << name << '\n';
}

void Run(const SaveOptions& options, std::ostream& out) {
    Log::SetEcho(true);
    const bool needsArgument = options.verb != "backups";
    // True for both misuses: a verb that needs an argument without one, and `backups` with one. An
    // unknown verb counts as needing an argument, so with one it gets as far as the last branch
    // below.
    if (needsArgument == options.argument.empty()) {
        throw std::invalid_argument(
            "usage: save export FILE | import FILE | backups | restore NAME");
    }
    OpenDataFolderStore();
    if (options.verb == "export") {
        Export(options.argument, out);
    } else if (options.verb == "import") {
        Import(options.argument, out);
    } else if (options.verb == "backups") {
        List(out);
    } else if (options.verb == "restore") {
        Restore(options.argument, out);
    } else {
        throw std::invalid_argument("unknown save command '" + options.verb + "'");
    }
}

}  // namespace

int RunSaveCommand(const SaveOptions& options, std::ostream& out, std::ostream& err) {
    try {
        Run(options, out);
        return 0;
    } catch (const std::exception& e) {
        err << "gildedspires: save " << options.verb << ": " << e.what() << '\n';
        return 1;
    }
}

}  // namespace gs
