/*
 * Replaces a file in one step by filling a hidden temporary file and renaming it. The steps run in
 * a fixed order, and the first one to fail supplies the errno for the returned message.
 */
#include "platform/backend/desktop/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nh {
namespace {

// write() may take fewer bytes than offered, so the loop continues from where it stopped.
bool writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            if (result == 0) {
                // A zero result sets no errno, and the caller needs one to report.
                errno = EIO;
            }
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

std::string fault(const std::filesystem::path& target, int error) {
    return "cannot write " + target.string() + ": " + std::strerror(error);
}

} // namespace

std::string AtomicFile::write(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // For "a.json" the pattern is ".a.json.XXXXXX". It sits in the target's directory because
    // rename() cannot cross filesystems.
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    std::string temporary = (directory / name).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return fault(target, errno);
    }
    // mkstemp makes the file private; what we write is as readable as the user's other files.
    const bool complete = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now, since close() and unlink() may overwrite errno.
    int error = errno;
    const bool closed = ::close(fd) == 0;
    if (complete && !closed) {
        error = errno;
    }
    if (complete && closed && ::rename(temporary.c_str(), target.c_str()) == 0) {
        return {};
    }
    if (complete && closed) {
        error = errno;
    }
    ::unlink(temporary.c_str());
    return fault(target, error);
}

} // namespace nh
