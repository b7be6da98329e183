#include "platform/backend/sdl/UriOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>

extern char** environ;

namespace nh::sdl {

UriOpener::UriOpener(std::string program) : program_(std::move(program)) {}

UriOpener::~UriOpener() {
    if (child_ > 0) {
        ::waitpid(child_, nullptr, WNOHANG);
    }
}

bool UriOpener::spawn(const std::string& uri) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        return false;
    }
    // The opener must not read the terminal the application was started from, nor fill it with
    // its search for a handler: a failure is said once, in our own words.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string programArgument = program_;
    std::string uriArgument = uri;
    char* const argv[] = {programArgument.data(), uriArgument.data(), nullptr};
    pid_t child = 0;
    const int result = posix_spawnp(&child, program_.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        return false;
    }
    child_ = child;
    return true;
}

void UriOpener::failed() {
    // The first address failed: the fallback takes its place, once.
    while (!fallback_.empty()) {
        uri_ = std::exchange(fallback_, {});
        if (spawn(uri_)) {
            return;
        }
    }
    problem_ = "nothing on this computer could open " + uri_;
}

bool UriOpener::open(const std::string& uri, const std::string& fallback) {
    if (busy()) {
        return false;
    }
    uri_ = uri;
    fallback_ = fallback;
    if (!spawn(uri)) {
        failed();
    }
    return busy();
}

std::optional<std::string> UriOpener::poll() {
    if (child_ > 0) {
        int status = 0;
        const pid_t result = ::waitpid(child_, &status, WNOHANG);
        if (result != 0) { // ended (or gone): a non-zero exit means no handler took it
            child_ = 0;
            if (result > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                fallback_.clear();
            } else {
                failed();
            }
        }
    }
    return std::exchange(problem_, std::nullopt);
}

} // namespace nh::sdl
