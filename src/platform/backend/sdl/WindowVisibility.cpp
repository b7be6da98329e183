/*
 * Asks the X server for one window's visibility notices at construction, then picks them out of
 * SDL's event stream to keep a covered flag and report the moment it clears.
 */
#include "platform/backend/sdl/WindowVisibility.h"

#include <SDL_syswm.h>

namespace nh::sdl {

WindowVisibility::WindowVisibility(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = info.info.x11.display;
    const ::Window xWindow = info.info.x11.window;
    // The event mask is per client and replaces SDL's own: add to it, never set it.
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, xWindow, &attributes) == 0) {
        return;
    }
    XSelectInput(display, xWindow, attributes.your_event_mask | VisibilityChangeMask);
    XFlush(display);
    // SDL leaves these events off by default; without this the notices would not reach handle().
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    // Set last, so watching() stays false after each early return above.
    window_ = xWindow;
}

bool WindowVisibility::handle(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !watching() || !event.syswm.msg ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return false;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != VisibilityNotify || x.xvisibility.window != window_) {
        return false;
    }
    const bool was = covered_;
    // Partly covered counts as visible, so a change from fully to partly covered returns true.
    covered_ = x.xvisibility.state == VisibilityFullyObscured;
    return was && !covered_;
}

} // namespace nh::sdl
