/*
 * Holds an flock through one process-wide descriptor, so the lock lasts until that descriptor is
 * closed by a release, a switch of folder or the end of the process.
 */
#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace gs {

namespace fs = std::filesystem;

namespace {

struct HeldLock {
    fs::path folder;
    int fd = -1;
};

HeldLock& Held() {
    static HeldLock held;
    return held;
}

}  // namespace

void DataFolderLock::Acquire(const fs::path& folder) {
    // Must come first, as canonical needs an existing path. Comparing canonical paths lets two
    // spellings of one folder count as the same.
    fs::create_directories(folder);
    const fs::path canonical = fs::canonical(folder);
    if (Held().fd >= 0 && Held().folder == canonical) return;
    // The old lock goes before the new one is tried, so a failure below leaves no folder locked.
    Release();
    const fs::path lockFile = canonical / ".lock";
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + lockFile.string());
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            throw DataFolderInUse("the data folder " + canonical.string() +
                                  " is in use by another Gilded Spires game; close that one first");
        }
        throw std::system_error(error, std::generic_category(), "cannot lock " + lockFile.string());
    }
    Held() = {canonical, fd};
}

void DataFolderLock::Release() {
    if (Held().fd >= 0) ::close(Held().fd);
    Held() = {};
}

}  // namespace gs
