#pragma once
// The preference store's file on disk.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gs {

enum class FileSync {
    Durable,   // fsync the file and its folder: the new contents survive a power cut
    CacheOnly  // leave it to the kernel (benchmarks compare the cost)
};

// The system calls whose order makes a write durable (fsync of the temporary file, rename, fsync
// of the folder). Writes go through these; tests replace them to watch the order.
struct DurabilityCalls {
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};
DurabilityCalls& PrefsDurabilityCalls();

// Replaces `file` by `contents` so that at every moment the path holds either the old or the
// new contents in full: write <file>.tmp.XXXXXX (a name of its own), sync it, rename it over the
// file, sync the folder. Creates the folder when missing. Throws std::system_error or
// std::filesystem_error naming the path that failed; a failure before the rename leaves the old
// file untouched and removes the temporary file.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         FileSync sync);

// The whole file, or nullopt when it does not exist (nor can: a folder on its path is a file).
// Throws std::system_error when it exists but cannot be read.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file);

// Removes temporary files a killed writer of `file` left behind. Only for the folder's lock
// holder: another writer's temporary file would go too.
void RemoveStaleTemporaries(const std::filesystem::path& file);

// <file>.<tag>, or <file>.<tag>.1, .2, … when that is taken: a name beside `file` that no
// earlier copy holds.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view tag);

// Renames a file the store could not load to <file>.bad (or <file>.bad.1, .bad.2, … when that
// is taken, so an earlier one is kept too) and returns the new path.
std::filesystem::path KeepAside(const std::filesystem::path& file);

}  // namespace gs
