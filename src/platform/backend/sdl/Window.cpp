#include "platform/backend/sdl/Window.h"

#include <epoxy/gl.h>
#include <stdexcept>

namespace nh::sdl {
namespace {

constexpr Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

std::runtime_error failure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Must run before video starts: the inhibition request is made with these names.
void nameTheApplication() {
    SDL_SetHint(SDL_HINT_APP_NAME, "NightHush");
    SDL_SetHint(SDL_HINT_SCREENSAVER_INHIBIT_ACTIVITY_NAME, "Playing ambient sound");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
}

void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

} // namespace

Window::Window(const WindowSettings& settings) : limiter_(settings.framesPerSecond) {
    nameTheApplication();
    if (SDL_InitSubSystem(subsystems) != 0) {
        throw failure("cannot start SDL video");
    }
    requestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window_) {
        SDL_QuitSubSystem(subsystems);
        throw failure("cannot open the window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(subsystems);
        throw failure("cannot create an OpenGL 3.3 core context");
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Vsync where the display has it; the limiter paces frames either way.
    SDL_GL_SetSwapInterval(1);
    SDL_DisableScreenSaver();
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(subsystems);
}

const InputFrame& Window::pumpEvents() {
    input_.beginFrame(metrics());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        controllers_.handle(event);
        input_.handle(event);
    }
    if (input_.fullscreenToggleRequested()) {
        setFullscreen(!isFullscreen());
        input_.beginFrame(metrics()); // Keeps the size this frame reports current
    }
    return input_.frame();
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
    limiter_.waitForNextFrame();
}

bool Window::isVisible() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

WindowMetrics Window::metrics() const {
    WindowMetrics metrics;
    SDL_GetWindowSize(window_, &metrics.widthPoints, &metrics.heightPoints);
    SDL_GL_GetDrawableSize(window_, &metrics.widthPixels, &metrics.heightPixels);
    return metrics;
}

void Window::setFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::string Window::videoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

std::string Window::glVersion() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version ? version : "";
}

} // namespace nh::sdl
