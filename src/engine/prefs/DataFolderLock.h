#pragma once
// One game per data folder: an exclusive lock (flock) on "<folder>/.lock", held until the process
// ends, so a second game on the same folder cannot interleave its saves with the first one's.
#include <filesystem>
#include <stdexcept>

namespace gs {

// A second game on a locked folder; the message names the folder.
class DataFolderInUse : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
  public:
    // Locks `folder` (created when missing) for the rest of the run; a lock this process holds
    // on another folder is let go. Locking the folder held already does nothing. Throws
    // DataFolderInUse when another process holds it, std::system_error when it cannot be locked.
    static void Acquire(const std::filesystem::path& folder);
    // Lets the lock go (nothing when none is held).
    static void Release();
};

}  // namespace gs
