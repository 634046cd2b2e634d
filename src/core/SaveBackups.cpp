/*
 * Makes, lists and restores copies of the preference store, all in one folder derived from the
 * file the store is bound to. Reading goes through ReadBackup and FindStoreXmlProblem, so a copy
 * that is missing or damaged yields a reason instead of an exception. OpenStoreNamingBackup
 * remembers a file that did not parse, and StoreWasUnreadable answers from that memory.
 * RestoreNewestStoreBackup chains the search, the replacement of the store and the reload of the
 * progress state.
 */
#include "core/SaveBackups.h"

#include <chrono>
#include <exception>
#include <filesystem>

#include "core/CCommon.h"
#include "core/SaveTransfer.h"
#include "core/StoreCheck.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsXml.h"
#include "engine/prefs/StoreBackups.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"

namespace gs {

namespace fs = std::filesystem;

namespace {

// Follows the store's current file, so the store must be open before the folder means anything.
fs::path BackupFolder() { return fs::path(PlayerPrefs::File()).parent_path() / "backups"; }

// A key stored with another type counts as absent and gives the fallback.
template <class T>
T ValueOr(const PrefMap& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

// The copy's text, or why it cannot be read.
std::optional<std::string> ReadBackup(const std::string& name, std::string& problem) {
    try {
        std::optional<std::string> text = ReadFileIfPresent(BackupFolder() / name);
        if (!text) problem = "no backup " + name;
        return text;
    } catch (const std::exception& error) {
        problem = error.what();
        return std::nullopt;
    }
}

// The store file that did not read when it was opened last ("" when it read).
std::string& UnreadableAtOpen() {
    static std::string file;
    return file;
}

StoreBackupSummary Summarise(const std::string& name) {
    StoreBackupSummary summary{name, StoreBackupTime(name), "0", 0, 0, std::nullopt};
    std::string problem;
    const std::optional<std::string> text = ReadBackup(name, problem);
    if (!text) {
        summary.problem = problem;
        return summary;
    }
    // Checked before parsing because ReadPrefsXml throws on text it cannot read; a bad copy keeps
    // its zero totals and stays in the list with its problem.
    summary.problem = FindStoreXmlProblem(*text);
    if (summary.problem) return summary;
    const PrefMap values = ReadPrefsXml(*text);
    summary.gold = ValueOr<std::string>(values, "GOLD_TOTAL", "0");
    summary.gems = ValueOr<int>(values, "GEM_TOTAL", 0);
    summary.medals = ValueOr<int>(values, "TOTAL_METAL", 0);
    return summary;
}

}  // namespace

StoreBackupResult BackupStore(std::string_view reason) {
    if (PlayerPrefs::File().empty()) return {"", "the store has no file to back up beside"};
    try {
        const fs::path path = WriteStoreBackup(BackupFolder(), PlayerPrefs::ExportXml(), reason,
                                               std::chrono::system_clock::now(),
                                               static_cast<int>(Settings::Int("backups.keep")));
        Log::Write("the store was backed up as " + path.string());
        return {path.string(), ""};
    } catch (const std::exception& error) {
        Log::Write("the store could not be backed up: " + std::string(error.what()));
        return {"", error.what()};
    }
}

std::vector<StoreBackupSummary> ListStoreBackupSummaries() {
    std::vector<StoreBackupSummary> summaries;
    for (const std::string& name : ListStoreBackups(BackupFolder())) {
        summaries.push_back(Summarise(name));
    }
    return summaries;
}

// The names come newest first, so the search stops at the first copy without a problem and reads
// no older ones.
std::optional<std::string> NewestGoodBackup() {
    for (const std::string& name : ListStoreBackups(BackupFolder())) {
        if (!Summarise(name).problem) return name;
    }
    return std::nullopt;
}

void OpenStoreNamingBackup(const std::string& file) {
    bool readable = true;
    // This trial parse only finds out whether the file reads. An absent file counts as readable,
    // since a first start has none.
    try {
        if (const std::optional<std::string> text = ReadFileIfPresent(file)) ReadPrefsXml(*text);
    } catch (const std::exception&) {
        readable = false;
    }
    // Must come before NewestGoodBackup, which looks in the folder beside the file that is now
    // open.
    PlayerPrefs::Open(file);
    UnreadableAtOpen() = readable ? "" : file;
    if (readable) return;
    const std::optional<std::string> newest = NewestGoodBackup();
    Log::Write(newest ? "the preference store " + file +
                            " could not be read; the newest good backup is " + *newest +
                            " (restore it with: gildedspires save restore " + *newest + ")"
                      : "the preference store " + file + " could not be read, and no backup in " +
                            BackupFolder().string() + " can be restored");
}

// The comparison ends the state as soon as the store is bound to another file.
bool StoreWasUnreadable() {
    return !UnreadableAtOpen().empty() && UnreadableAtOpen() == PlayerPrefs::File();
}

bool RestoreNewestStoreBackup() {
    const std::optional<std::string> newest = NewestGoodBackup();
    if (!newest) return false;
    if (const std::optional<std::string> problem = RestoreStoreBackup(*newest)) {
        Log::Write("backup " + *newest + " not restored: " + *problem);
        return false;
    }
    Log::Write("progress restored from backup " + *newest);
    // The restore changes only the store, so the state in memory is reset and then loaded from it.
    // If that load fails, the result is false although the store has already been replaced.
    CCommon::SetDefault();
    CCommon::Load();
    return !CCommon::progressUnreadable;
}

std::optional<std::string> RestoreStoreBackup(std::string_view name) {
    const std::string wanted(name);
    // Checked first, so that only a proper backup name is ever joined to the folder's path.
    if (!IsStoreBackupName(wanted)) return "'" + wanted + "' is not the name of a backup";
    std::string problem;
    const std::optional<std::string> text = ReadBackup(wanted, problem);
    if (!text) return problem;
    if (std::optional<std::string> bad = FindStoreXmlProblem(*text)) {
        return "backup " + wanted + ": " + *bad;
    }
    // The copy's text is already in memory, so it survives even if backing up the current store
    // pushes that copy out of the number kept.
    return ReplaceCheckedStore(*text, "before-restore");
}

}  // namespace gs
