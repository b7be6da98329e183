#pragma once

#include <SDL.h>

namespace nh::sdl {

// Tells when other windows cover a window completely. SDL reports hiding and minimising but
// not covering, so on X11 the window asks the server for its visibility changes and reads them
// from the window-manager events SDL passes on. Elsewhere (Wayland, off-screen) the window
// never counts as covered.
class WindowVisibility {
public:
    explicit WindowVisibility(SDL_Window* window);

    // Every event of the pump; answers whether the window has just become visible again after
    // being covered (what it showed must then be drawn anew).
    bool handle(const SDL_Event& event);
    bool covered() const { return covered_; }
    bool watching() const { return window_ != 0; }

private:
    unsigned long window_ = 0; // The X11 window, 0 when not on X11
    bool covered_ = false;
};

} // namespace nh::sdl
