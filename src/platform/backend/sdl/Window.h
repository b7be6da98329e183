#pragma once

#include "platform/backend/sdl/FrameLimiter.h"
#include "platform/backend/sdl/GameControllers.h"
#include "platform/backend/sdl/InputMapper.h"
#include "platform/backend/sdl/WindowVisibility.h"

#include <SDL.h>
#include <chrono>
#include <string>
#include <utility>

namespace nh::sdl {

struct WindowSettings {
    std::string title = "NightHush";
    int width = 1280; // Points (the desktop's units), > 0
    int height = 720;
    bool fullscreen = false;       // Desktop-sized; Alt+Enter toggles it at run time
    double framesPerSecond = 60.0; // The limiter's target when there is no vsync
};

// The application window with an OpenGL 3.3 core context, its event pump and frame pacing.
// The display may blank and lock as the desktop's settings say, unless keepScreenOn() asks
// otherwise (SDL then inhibits the screensaver under the application's name).
class Window {
public:
    explicit Window(const WindowSettings& settings = {}); // Throws std::runtime_error
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const InputFrame& pumpEvents(); // Once per frame, before the frame's logic

    // Swaps the drawn frame onto the screen, then sleeps out the rest of the frame at the
    // settings' fixed rate.
    void present();
    // Swaps the drawn frame onto the screen; the caller paces its own frames.
    void swap() { SDL_GL_SwapWindow(window_); }
    // Waits until the deadline (a loop that chooses its own pace), or until an event comes in
    // once the shortest wait since the last return has passed: a loop that ticks rarely still
    // answers a key at once, and one woken by every pointer motion still ticks at most
    // 1 / shortestWait times a second.
    void waitUntil(std::chrono::steady_clock::time_point deadline);
    static constexpr std::chrono::milliseconds shortestWait{33};

    // false while minimised or hidden: skip drawing, keep running
    bool isVisible() const;
    // Wholly covered by other windows (X11 only): nothing drawn would be seen either.
    bool isCovered() const { return visibility_.covered(); }
    // Since the last call: the window system lost what the window showed (exposed, shown,
    // resized), so the next frame must be drawn.
    bool takeExposed() { return std::exchange(exposed_, false); }
    // Whether the display stays lit (the screensaver held off) or blanks as the desktop says.
    void keepScreenOn(bool on);
    WindowMetrics metrics() const; // Asks the window system
    // As measured by the last pumpEvents(), without asking again.
    const WindowMetrics& frameMetrics() const { return frameMetrics_; }
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    std::string videoDriver() const; // "x11", "wayland", "offscreen", ...
    std::string glVersion() const;
    std::size_t controllerCount() const { return controllers_.openCount(); }
    bool watchesCovering() const { return visibility_.watching(); }

private:
    void handle(const SDL_Event& event);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    InputMapper input_;
    GameControllers controllers_;
    FrameLimiter limiter_;
    WindowVisibility visibility_{nullptr};
    bool exposed_ = true;
    bool screenKeptOn_ = false;
    bool x11_ = false;            // The drawable's true size can be asked of GLX
    bool waitsForEvents_ = false; // The video driver can sleep until an event comes in
    WindowMetrics frameMetrics_;
    std::chrono::steady_clock::time_point lastWake_{};
};

} // namespace nh::sdl
