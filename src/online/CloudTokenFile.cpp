/*
 * Stores the token as the second line of a small file whose first line is the origin. Read
 * compares that first line with its own origin and gives an empty string on a mismatch or a
 * missing line.
 */
#include "online/CloudTokenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace gs::online {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        // write may take fewer bytes than it was offered, so each round continues after the part
        // already written.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

CloudTokenFile::CloudTokenFile(std::filesystem::path file, std::string origin)
    : file_(std::move(file)), origin_(std::move(origin)) {}

std::string CloudTokenFile::Read() const {
    std::ifstream in(file_);
    std::string origin;
    std::string token;
    if (!std::getline(in, origin) || origin != origin_ || !std::getline(in, token)) return {};
    return token;
}

bool CloudTokenFile::Write(const std::string& token) const {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    const std::filesystem::path part = file_.string() + ".part";
    const int fd =
        ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) return false;
    // The mode given to open counts only for a new file, so fchmod also covers a leftover ".part"
    // file. fsync comes before the rename, so the contents reach the disk before the real name
    // points to them.
    const bool written = ::fchmod(fd, kOwnerOnly) == 0 &&
                         WriteAll(fd, origin_ + "\n" + token + "\n") && ::fsync(fd) == 0;
    // Closed in a step of its own, so the descriptor is released even when writing failed.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        std::filesystem::remove(part, error);
        return false;
    }
    std::filesystem::rename(part, file_, error);
    return !error;
}

void CloudTokenFile::Clear() const {
    std::error_code error;
    std::filesystem::remove(file_, error);
}

}  // namespace gs::online
