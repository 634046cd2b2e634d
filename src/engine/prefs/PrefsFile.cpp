/*
 * Replaces a file by writing its new contents to a temporary neighbour and renaming that over it,
 * reads files whole, and moves or names files aside. A write passes through CreateTemporary,
 * WriteTemporary, the rename and, when durable, SyncFolder; that order is what keeps the old file
 * whole until the new one is complete. Open descriptors are owned by FileDescriptor, so an
 * exception on the way closes them. The sync and rename calls go through one shared, replaceable
 * table.
 */
#include "engine/prefs/PrefsFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace gs {

namespace fs = std::filesystem;

namespace {

// Takes the error code from errno, so it belongs right after the call that failed.
std::system_error ErrnoError(const std::string& what, const fs::path& path) {
    return std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Closes the descriptor on every way out.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    // The source is left with -1, so only one of the two objects closes the descriptor.
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closing can report a failed write-back, so a written file is closed explicitly.
    void CloseOrThrow(const fs::path& path) {
        // Ownership is given up before the close, so the destructor does not close the same number
        // again when this throws.
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) throw ErrnoError("cannot close", path);
    }

  private:
    int fd_;
};

// One write may take fewer bytes than asked: if 4096 of 10000 are taken, the next turn offers the
// remaining 5904. An interrupted call wrote nothing and is repeated with the same bytes.
void WriteAll(int fd, std::string_view contents, const fs::path& path) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throw ErrnoError("cannot write", path);
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
}

void SyncOrThrow(int fd, const fs::path& path) {
    if (PrefsDurabilityCalls().fsync(fd) != 0) throw ErrnoError("cannot sync", path);
}

constexpr std::string_view kTemporaryMark = ".tmp.";

// Creates <file>.tmp.XXXXXX under a name no other writer has, so two writers of one file never
// share (and truncate) each other's temporary file.
FileDescriptor CreateTemporary(const fs::path& file, fs::path& temporary) {
    // mkostemp replaces the six X characters in place, so the pattern must be writable and
    // afterwards holds the real name.
    std::string pattern = file.string() + std::string(kTemporaryMark) + "XXXXXX";
    FileDescriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!fd.IsOpen()) throw ErrnoError("cannot create", pattern);
    // Set before the mode change, so the caller can remove the file if that throws.
    temporary = pattern;
    // mkostemp creates the file readable by its owner only, and the rename would carry that mode
    // over to the final file.
    if (::fchmod(fd.Get(), 0644) != 0) throw ErrnoError("cannot set the mode of", temporary);
    return fd;
}

void WriteTemporary(FileDescriptor& fd, const fs::path& temporary, std::string_view contents,
                    FileSync sync) {
    WriteAll(fd.Get(), contents, temporary);
    // The sync needs the descriptor still open, and must precede the rename so the final name
    // never leads to unsynced data.
    if (sync == FileSync::Durable) SyncOrThrow(fd.Get(), temporary);
    fd.CloseOrThrow(temporary);
}

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen()) throw ErrnoError("cannot open folder", folder);
    SyncOrThrow(fd.Get(), folder);
}

}  // namespace

DurabilityCalls& PrefsDurabilityCalls() {
    static DurabilityCalls calls{&::fsync, &::rename};
    return calls;
}

void WriteFileAtomically(const fs::path& file, std::string_view contents, FileSync sync) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fs::create_directories(folder);
    // Stays empty until a temporary file exists, which tells the handler below whether there is
    // one to remove.
    fs::path temporary;
    try {
        FileDescriptor fd = CreateTemporary(file, temporary);
        WriteTemporary(fd, temporary, contents, sync);
        if (PrefsDurabilityCalls().rename(temporary.c_str(), file.c_str()) != 0) {
            throw ErrnoError("cannot rename " + temporary.string() + " to", file);
        }
    } catch (...) {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        throw;
    }
    // Outside the try because the rename has already happened: a throw from here means the new
    // contents are in place but may not survive a power cut.
    if (sync == FileSync::Durable) SyncFolder(folder);
}

std::optional<std::string> ReadFileIfPresent(const fs::path& file) {
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw ErrnoError("cannot open", file);
    }
    std::string contents;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer.data(), buffer.size());
        if (got == 0) return contents;
        if (got < 0) {
            if (errno == EINTR) continue;
            throw ErrnoError("cannot read", file);
        }
        contents.append(buffer.data(), static_cast<size_t>(got));
    }
}

void RemoveStaleTemporaries(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = file.filename().string() + std::string(kTemporaryMark);
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix)) fs::remove(entry.path(), error);
    }
}

fs::path FreeAsideName(const fs::path& file, std::string_view tag) {
    fs::path target = file;
    target += "." + std::string(tag);
    for (int n = 1; fs::exists(target); ++n) {
        target = file;
        target += "." + std::string(tag) + "." + std::to_string(n);
    }
    return target;
}

fs::path KeepAside(const fs::path& file) {
    const fs::path target = FreeAsideName(file, "bad");
    fs::rename(file, target);
    return target;
}

}  // namespace gs
