#include "platform/backend/sdl/UriOpener.h"

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace nh::sdl {

UriOpener::UriOpener(std::string program) : program_(std::move(program)) {}

UriOpener::~UriOpener() {
    reapFinished();
}

bool UriOpener::open(const std::string& uri) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        return false;
    }
    // The opener must not read the terminal the application was started from.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string programArgument = program_;
    std::string uriArgument = uri;
    char* const argv[] = {programArgument.data(), uriArgument.data(), nullptr};
    pid_t child = 0;
    const int result = posix_spawnp(&child, program_.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        return false;
    }
    children_.push_back(child);
    return true;
}

void UriOpener::reapFinished() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        const pid_t result = ::waitpid(child, &status, WNOHANG);
        return result == child || result < 0;
    });
}

} // namespace nh::sdl
