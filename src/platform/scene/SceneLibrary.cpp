/*
 * Turns a scene name into the text of its JSON file, looking in the folders first and in the
 * embedded files last. find takes the first folder in which "NAME.json" exists and leaves the rest
 * to readFile, whose refusal ends the search. readFile opens the file before it checks anything,
 * so the checks and the reading concern the same file even if the path is replaced meanwhile.
 * checkDirectory stands apart from both and returns its complaint instead of storing it.
 */
#include "platform/scene/SceneLibrary.h"

#include "platform/scene/Embedded.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nh {
namespace {

// Closes the descriptor on every path out.
class Descriptor {
public:
    // Takes ownership of the descriptor. A negative value from a failed open is allowed and is not
    // closed.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor number twice, the second time perhaps after it had
    // been reused.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Returns the empty result so that callers can report and leave in one statement. Callers build
// the reason from errno before the Descriptor's destructor calls close, which could change it.
std::optional<SceneSource> refuse(const std::filesystem::path& path, std::string* error,
                                  const std::string& reason) {
    if (error) {
        *error = path.string() + ": cannot read the file: " + reason;
    }
    return std::nullopt;
}

} // namespace

std::optional<SceneSource> SceneLibrary::readFile(const std::filesystem::path& path,
                                                  std::string* error) {
    // Opened without blocking, so that a FIFO cannot hang us before it is found not to be a file.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        return refuse(path, error, std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return refuse(path, error, std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return refuse(path, error, "it is a folder, not a scene file");
    }
    if (!S_ISREG(info.st_mode)) {
        return refuse(path, error, "it is not a regular file");
    }
    // The limit itself is allowed: 67108864 bytes pass, one more is refused.
    if (static_cast<std::uintmax_t>(info.st_size) > maxFileBytes) {
        return refuse(path, error, "it is larger than 64 MB, the most a scene file may have");
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    // One read may deliver less than was asked for, so each round continues at filled. Anything
    // appended to the file after fstat is not read.
    while (filled < text.size()) {
        const ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return refuse(path, error, std::strerror(errno));
        }
        if (got == 0) {
            break; // the file shrank meanwhile: take what is there
        }
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    return SceneSource{path.string(), std::move(text)};
}

std::optional<std::string> SceneLibrary::checkDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    const auto status = std::filesystem::status(dir, ec);
    if (ec || !std::filesystem::exists(status)) {
        return dir.string() + ": the scenes folder does not exist";
    }
    if (!std::filesystem::is_directory(status)) {
        return dir.string() + ": the scenes folder is not a folder";
    }
    // Listing a folder needs read permission, and reaching the files in it needs search
    // permission.
    if (::access(dir.c_str(), R_OK | X_OK) != 0) {
        return dir.string() + ": the scenes folder cannot be read: " + std::strerror(errno);
    }
    return std::nullopt;
}

std::optional<SceneSource> SceneLibrary::find(std::string_view name, std::string* error) const {
    std::string fileName = std::string(name) + ".json";
    for (const auto& dir : dirs_) {
        std::error_code ec;
        const auto path = dir / fileName;
        if (std::filesystem::exists(path, ec)) {
            return readFile(path, error);
        }
        // Plain absence moves on to the next folder. Any other failure stops the search, since a
        // later folder or the built-in scene would otherwise hide it.
        if (ec && ec != std::errc::no_such_file_or_directory) {
            if (error) {
                *error = path.string() + ": cannot read the file: " + ec.message();
            }
            return std::nullopt;
        }
    }
    if (builtIn_) {
        for (const auto& file : embedded::files()) {
            if (file.name == fileName) {
                return SceneSource{fileName, std::string(file.data)};
            }
        }
    }
    // `error` is left untouched here, so a caller that passed an empty string can tell an unknown
    // name from an unreadable file.
    return std::nullopt;
}

} // namespace nh
