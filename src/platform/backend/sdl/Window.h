#pragma once

#include "platform/backend/sdl/FrameLimiter.h"
#include "platform/backend/sdl/GameControllers.h"
#include "platform/backend/sdl/InputMapper.h"

#include <SDL.h>
#include <string>

namespace nh::sdl {

struct WindowSettings {
    std::string title = "NightHush";
    int width = 1280; // Points (the desktop's units), > 0
    int height = 720;
    bool fullscreen = false;       // Desktop-sized; Alt+Enter toggles it at run time
    double framesPerSecond = 60.0; // The limiter's target when there is no vsync
};

// The application window with an OpenGL 3.3 core context, its event pump and frame pacing.
// Creating it also keeps the screen awake for the run (SDL inhibits the screensaver, under
// the application's name, when video starts).
class Window {
public:
    explicit Window(const WindowSettings& settings = {}); // Throws std::runtime_error
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const InputFrame& pumpEvents(); // Once per frame, before the frame's logic

    // Swaps the drawn frame onto the screen, then sleeps out the rest of the frame.
    void present();
    // For frames that draw nothing (minimised, hidden): keeps the pace without swapping.
    void idle() { limiter_.waitForNextFrame(); }

    bool isVisible() const; // false while minimised or hidden: skip drawing, keep running
    void setFrameRate(double framesPerSecond) { limiter_.setFramesPerSecond(framesPerSecond); }
    WindowMetrics metrics() const;
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    std::string videoDriver() const; // "x11", "wayland", "offscreen", ...
    std::string glVersion() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    InputMapper input_;
    GameControllers controllers_;
    FrameLimiter limiter_;
    bool x11_ = false; // The drawable's true size can be asked of GLX
};

} // namespace nh::sdl
