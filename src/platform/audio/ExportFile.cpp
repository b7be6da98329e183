/*
 * Writes an export into a locked temporary file and replaces the target by a rename. The calls go
 * in a fixed order: construct, read and write, finish(), then commit(). The first error is kept
 * throughout and blocks the commit, while the destructor closes and deletes whatever is still
 * held. A separate clean-up picks abandoned files by name, age and lock.
 */
#include "platform/audio/ExportFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <vector>

namespace nh::audio {
namespace {

constexpr std::string_view prefix = ".nighthush-";
constexpr std::string_view suffix = ".part";
constexpr std::size_t randomLength = 6; // mkstemps' XXXXXX
// A live export writes every few milliseconds and holds its lock; a minute covers the moment
// between creating the file and locking it.
constexpr auto leftoverAge = std::chrono::minutes(1);

} // namespace

ExportFile::ExportFile(const std::filesystem::path& target) : target_(target) {
    // The temporary file shares the target's folder because rename() cannot move a file from one
    // file system to another.
    std::string pattern =
        (target.parent_path() / (std::string(prefix) + "XXXXXX" + std::string(suffix))).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkstemps writes the chosen name into its argument, hence the writable, null-terminated copy;
    // the suffix length tells it where the X's end.
    descriptor_ = ::mkstemps(buffer.data(), static_cast<int>(suffix.size()));
    if (descriptor_ < 0) {
        fail(errno);
        return;
    }
    path_ = buffer.data();
    ::fcntl(descriptor_, F_SETFD, FD_CLOEXEC);
    ::flock(descriptor_, LOCK_EX | LOCK_NB); // ours alone: nobody else knows the name yet
}

// finish() leaves the descriptor at -1 and commit() empties the path, so each half runs only if
// that step has not been done.
ExportFile::~ExportFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
    if (!path_.empty()) {
        ::unlink(path_.c_str());
    }
}

void ExportFile::fail(int error) {
    if (error_ == 0) {
        // A failure that comes without an errno becomes EIO, since 0 would read as no error.
        error_ = error != 0 ? error : EIO;
    }
}

std::string ExportFile::errorText() const {
    return std::strerror(error_);
}

std::int64_t ExportFile::size() {
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0) {
        fail(errno);
        return -1;
    }
    return info.st_size;
}

std::int64_t ExportFile::seek(std::int64_t offset, int whence) {
    const off_t at = ::lseek(descriptor_, offset, whence);
    if (at < 0) {
        fail(errno);
    }
    return at;
}

std::int64_t ExportFile::tell() {
    return seek(0, SEEK_CUR);
}

// Repeats until the request is filled, as one call may deliver less. The end of the file gives a
// short count without recording an error.
std::int64_t ExportFile::read(void* data, std::int64_t bytes) {
    std::int64_t done = 0;
    while (done < bytes) {
        const ssize_t got = ::read(descriptor_, static_cast<char*>(data) + done,
                                   static_cast<std::size_t>(bytes - done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            fail(errno);
            break;
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

std::int64_t ExportFile::write(const void* data, std::int64_t bytes) {
    std::int64_t done = 0;
    while (done < bytes) {
        const ssize_t put = ::write(descriptor_, static_cast<const char*>(data) + done,
                                    static_cast<std::size_t>(bytes - done));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        // A write that accepts nothing counts as a full disk; going on would repeat it endlessly.
        if (put <= 0) {
            fail(put < 0 ? errno : ENOSPC);
            break;
        }
        done += put;
    }
    return done;
}

bool ExportFile::finish() {
    if (descriptor_ < 0) {
        return false;
    }
    if (::fsync(descriptor_) != 0) {
        fail(errno);
    }
    // Closed even after a failed flush, so the descriptor is released either way; the lock goes
    // with it.
    if (::close(descriptor_) != 0) {
        fail(errno);
    }
    descriptor_ = -1;
    return error_ == 0;
}

// Needs a successful finish() first. Called too early, after an error or a second time, it returns
// false and leaves error() as it was.
bool ExportFile::commit() {
    if (error_ != 0 || descriptor_ >= 0 || path_.empty()) {
        return false;
    }
    // As readable as any file the user makes here.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(path_.c_str(), 0666 & ~mask);
    if (::rename(path_.c_str(), target_.c_str()) != 0) {
        fail(errno);
        return false;
    }
    // The name is gone once the rename succeeds; emptying it keeps the destructor from unlinking
    // that path.
    path_.clear();
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened does not undo the success, as the target is already in place.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

namespace {

// `head`, six letters or digits, `tail`.
bool randomBetween(std::string_view name, std::string_view head, std::string_view tail) {
    if (name.size() != head.size() + randomLength + tail.size() || !name.starts_with(head) ||
        !name.ends_with(tail)) {
        return false;
    }
    for (std::size_t i = head.size(); i < head.size() + randomLength; ++i) {
        if (std::isalnum(static_cast<unsigned char>(name[i])) == 0) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ExportFile::isLeftoverName(const std::string& name, const std::string& targetName) {
    return randomBetween(name, prefix, suffix) || randomBetween(name, "." + targetName + ".", "");
}

int ExportFile::removeLeftovers(const std::filesystem::path& target) {
    int removed = 0;
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    const std::string targetName = target.filename().string();
    // A folder that cannot be listed gives no entries, so the count stays 0.
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!isLeftoverName(name, targetName) || !entry.is_regular_file(ec) ||
            now - entry.last_write_time(ec) < leftoverAge) {
            continue;
        }
        // The regular-file test above follows symbolic links; O_NOFOLLOW makes the open refuse
        // them.
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            continue;
        }
        // A lock taken means its writer is gone; a running export keeps its own.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(entry.path().c_str()) == 0) {
            ++removed;
        }
        ::close(fd);
    }
    return removed;
}

} // namespace nh::audio
