#pragma once
// A folder of timestamped copies of the preference store, named
// "prefs-YYYYMMDDTHHMMSSZ-NN-REASON.xml" (UTC; NN numbers the copies of one second), so names
// sort oldest first. A copy is written to a temporary file, synced and renamed into place, and
// older copies are pruned only after the new one is complete: a failed write (a full disk)
// leaves every earlier copy and the store itself as they were.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

// Writes `xml` as a new copy in `folder` (created when missing) named after `now` and `reason`
// (letters, digits and '-' kept, anything else becomes '-'), then removes the oldest copies
// beyond `keep`. When the newest copy holds exactly `xml` already, no copy is written and its
// path is returned. Returns the new copy's path; throws std::system_error or
// std::filesystem_error naming the path when it cannot be written.
std::filesystem::path WriteStoreBackup(const std::filesystem::path& folder, std::string_view xml,
                                       std::string_view reason,
                                       std::chrono::system_clock::time_point now, int keep);

// The names of the copies in `folder`, newest first; none when the folder does not exist.
std::vector<std::string> ListStoreBackups(const std::filesystem::path& folder);

// Whether `name` has the form of a copy's name (and so names no path outside the folder).
bool IsStoreBackupName(std::string_view name);

// The UTC time a copy's name carries, as "YYYY-MM-DD HH:MM:SS".
std::string StoreBackupTime(std::string_view name);

}  // namespace gs
