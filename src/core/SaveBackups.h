#pragma once
// Copies of the whole preference store in "backups/" beside its file: made at most once per hour
// of play, at every quit and before the store is replaced (an import, a restore, a cloud save
// brought down), listed with their summary and restored by name. The newest `backups.keep`
// copies are kept.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

// The outcome of BackupStore: the copy's path, or why none was made (exactly one is set).
struct StoreBackupResult {
    std::string path;
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Copies the store as it is now (with what has not been flushed yet) into the backups folder
// under a name carrying the time and `reason`. A failed write (a full disk) loses nothing: the
// store and every earlier copy stay as they were, and the error says why.
StoreBackupResult BackupStore(std::string_view reason);

// One copy as the player sees it in a list.
struct StoreBackupSummary {
    std::string name;
    std::string time;  // UTC, when the copy was made
    std::string gold;  // the store's gold total as the save keeps it
    int gems = 0;
    int medals = 0;
    std::optional<std::string> problem;  // why the copy cannot be restored, when it cannot
};

// Every copy, newest first.
std::vector<StoreBackupSummary> ListStoreBackupSummaries();

// The newest copy that can be restored.
std::optional<std::string> NewestGoodBackup();

// Opens the store on `file` (PlayerPrefs::Open). When the file is there but does not read, the
// log line says so and names the newest good backup and how to restore it, and
// StoreWasUnreadable() holds while the store stays bound to that file: its progress then counts
// as unreadable, so the player is asked before a new game is started over it.
void OpenStoreNamingBackup(const std::string& file);
bool StoreWasUnreadable();

// Restores the newest good backup and loads its progress; false when none restores and loads.
bool RestoreNewestStoreBackup();

// Replaces the store by the copy `name` (after backing up the current store) and flushes it.
// Returns why it did not, with the store unchanged, or nullopt when it did. The progress state
// in memory is not reloaded.
std::optional<std::string> RestoreStoreBackup(std::string_view name);

}  // namespace gs
