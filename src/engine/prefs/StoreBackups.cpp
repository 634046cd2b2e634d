/*
 * Keeps a limited number of dated copies of the store's XML in one folder. WriteStoreBackup first
 * compares the text with the newest copy, and only when they differ picks a free name, writes the
 * file atomically and prunes the oldest. There is no index: the file names carry the time and the
 * order, so the code that builds names and IsStoreBackupName must agree on the format.
 */
#include "engine/prefs/StoreBackups.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>
#include <system_error>

#include "engine/prefs/PrefsFile.h"

namespace gs {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "prefs-";
constexpr std::string_view kExtension = ".xml";
constexpr size_t kStampLength = 16;  // YYYYMMDDTHHMMSSZ

// UTC keeps the names in time order when the local zone or daylight saving changes. Fixed widths
// with leading zeros make text order equal time order.
std::string Stamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// Each byte that is not a letter or digit becomes a dash, so "level up/2" gives "level-up-2" and
// no path separator gets into the file name. An empty reason needs a substitute because
// IsStoreBackupName demands at least one character there.
std::string NameSafe(std::string_view reason) {
    std::string safe(reason.empty() ? "copy" : reason);
    for (char& c : safe) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '-';
    }
    return safe;
}

// The copies of one second are numbered 01, 02, … after the stamp, so names sort in the order
// the copies were made whatever their reasons.
fs::path FreeBackupPath(const fs::path& folder, const std::string& stamp,
                        const std::string& reason) {
    for (int n = 1;; ++n) {
        const std::string sequence = fmt::format("{}{}-{:02}-", kPrefix, stamp, n);
        // The comparison stops before the reason, so a number used by a copy with another reason
        // counts as taken too.
        bool taken = false;
        for (const std::string& name : ListStoreBackups(folder))
            taken |= name.starts_with(sequence);
        if (!taken) return folder / (sequence + reason + std::string(kExtension));
    }
}

void Prune(const fs::path& folder, int keep) {
    const std::vector<std::string> names = ListStoreBackups(folder);
    // The list is newest first, so everything from index `keep` on is oldest: with 5 names and
    // keep 3, indexes 3 and 4 go. Zero or a negative number is raised to 1, which also stops the
    // cast from producing a huge index.
    for (size_t i = static_cast<size_t>(std::max(keep, 1)); i < names.size(); ++i) {
        // A copy that cannot be removed stays listed and is tried again at the next pruning.
        std::error_code ignored;
        fs::remove(folder / names[i], ignored);
    }
}

// The newest copy when it holds exactly `xml`: copies of an unchanged store would only push
// older, different ones out of the folder.
std::optional<fs::path> NewestIfSame(const fs::path& folder, std::string_view xml) {
    const std::vector<std::string> names = ListStoreBackups(folder);
    if (names.empty()) return std::nullopt;
    const fs::path newest = folder / names.front();
    try {
        // A file that vanished since the listing reads as nullopt, which never equals the text.
        if (ReadFileIfPresent(newest) == xml) return newest;
    } catch (const std::system_error&) {
        // An unreadable copy is no reason not to write a new one.
    }
    return std::nullopt;
}

// True for empty text as well; the caller passes exactly two characters.
bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Positions 0 to 7 hold the date and 9 to 14 the time, with the T at 8 and the Z at 15.
bool IsStampChar(char c, size_t at) {
    if (at == 8) return c == 'T';
    if (at == kStampLength - 1) return c == 'Z';
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

fs::path WriteStoreBackup(const fs::path& folder, std::string_view xml, std::string_view reason,
                          std::chrono::system_clock::time_point now, int keep) {
    fs::create_directories(folder);
    // The returned path may therefore carry an earlier time and another reason than those passed
    // in, and nothing is pruned.
    if (std::optional<fs::path> same = NewestIfSame(folder, xml)) return *same;
    const fs::path path = FreeBackupPath(folder, Stamp(now), NameSafe(reason));
    WriteFileAtomically(path, xml, FileSync::Durable);
    // Runs after the write, so a failed write costs no older copy.
    Prune(folder, keep);
    return path;
}

bool IsStoreBackupName(std::string_view name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kExtension)) return false;
    const std::string_view rest = name.substr(kPrefix.size());
    // Guarantees that the stamp can be indexed and that the length computed for the tail below
    // does not wrap below zero.
    if (rest.size() < kStampLength + 1 + kExtension.size()) return false;
    for (size_t i = 0; i < kStampLength; ++i) {
        if (!IsStampChar(rest[i], i)) return false;
    }
    // "-NN-reason" after the stamp.
    const std::string_view tail =
        rest.substr(kStampLength, rest.size() - kStampLength - kExtension.size());
    // The shortest tail is like "-01-a": dash, two digits, dash and one character of reason.
    if (tail.size() < 5 || tail[0] != '-' || tail[3] != '-') return false;
    if (!IsDigits(tail.substr(1, 2))) return false;
    return std::all_of(tail.begin(), tail.end(), [](char c) {
        return c == '-' || std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
}

std::vector<std::string> ListStoreBackups(const fs::path& folder) {
    std::vector<std::string> names;
    // A missing folder gives an empty list, not an error.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (IsStoreBackupName(name) && entry.is_regular_file(error))
            names.push_back(std::move(name));
    }
    // Descending names put the newest first; within one second, number 02 comes before 01 whatever
    // the reasons.
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

// Expects a name that IsStoreBackupName accepts. 20240102T030405Z becomes "2024-01-02 03:04:05";
// the jump from offset 6 to 9 skips the day's two digits and the T.
std::string StoreBackupTime(std::string_view name) {
    const std::string_view s = name.substr(kPrefix.size(), kStampLength);
    return fmt::format("{}-{}-{} {}:{}:{}", s.substr(0, 4), s.substr(4, 2), s.substr(6, 2),
                       s.substr(9, 2), s.substr(11, 2), s.substr(13, 2));
}

}  // namespace gs
