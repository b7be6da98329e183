#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace nh::sdl {

// Hands a URI to the desktop's opener (xdg-open) as a single argument: no shell sees it,
// so nothing in the text can run. The opener is reaped without ever blocking. Where it fails
// (no handler for the scheme), a fallback address is opened in its place; when neither opens,
// poll() says so. One request is opened at a time: a request made while another is still
// being opened is dropped, so a hundred clicks start one opener.
class UriOpener {
public:
    explicit UriOpener(std::string program = "xdg-open"); // Looked up on PATH
    ~UriOpener();
    UriOpener(const UriOpener&) = delete;
    UriOpener& operator=(const UriOpener&) = delete;

    // false when dropped (busy) or when neither address could be handed over at all; in the
    // latter case poll() has the sentence.
    bool open(const std::string& uri, const std::string& fallback = {});
    // Once a frame: collects an opener that has ended and starts the fallback after a failure;
    // a plain sentence when a request could not be opened at all.
    std::optional<std::string> poll();
    bool busy() const { return child_ > 0; }

private:
    bool spawn(const std::string& uri);
    void failed();

    std::string program_;
    pid_t child_ = 0;
    std::string uri_, fallback_;
    std::optional<std::string> problem_;
};

} // namespace nh::sdl
