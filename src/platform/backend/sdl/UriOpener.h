#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace nh::sdl {

// Hands a URI to the desktop's opener (xdg-open) as a single argument: no shell sees it,
// so nothing in the text can run. Children are reaped without ever blocking.
class UriOpener {
public:
    explicit UriOpener(std::string program = "xdg-open"); // Looked up on PATH
    ~UriOpener();
    UriOpener(const UriOpener&) = delete;
    UriOpener& operator=(const UriOpener&) = delete;

    // false when the opener could not be started (not installed); the caller reports nothing.
    bool open(const std::string& uri);
    void reapFinished(); // Once a frame: collects openers that have ended
    std::size_t runningCount() const { return children_.size(); }

private:
    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace nh::sdl
