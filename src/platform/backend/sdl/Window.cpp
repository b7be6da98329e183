#include "platform/backend/sdl/Window.h"

#include "platform/render/gl/GlDrawable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <epoxy/gl.h>
#include <stdexcept>
#include <thread>

namespace nh::sdl {
namespace {

constexpr Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

std::runtime_error failure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Must run before video starts: SDL would otherwise hold the screensaver off from the start.
// An inhibition asked for later (keepScreenOn) is made with these names.
void nameTheApplication() {
    SDL_SetHint(SDL_HINT_APP_NAME, "NightHush");
    SDL_SetHint(SDL_HINT_SCREENSAVER_INHIBIT_ACTIVITY_NAME, "Playing ambient sound");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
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

// The window icon is the installed icon's motif (crescent moon and stars over two hills on a
// night-sky tile), drawn here so that the window needs no file. Coordinates are those of the
// drawing's 256-unit square; draw order and colours follow it.
struct Rgba {
    float r, g, b, a;
};

constexpr Rgba rgb(int hex) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f,
            1.0f};
}

struct Disc {
    float x, y, radius;
    bool contains(float px, float py) const {
        return (px - x) * (px - x) + (py - y) * (py - y) <= radius * radius;
    }
};

constexpr float iconUnits = 256.0f;
constexpr float tileCorner = 48.0f;
constexpr Rgba skyTop = rgb(0x0B1A2E), skyBottom = rgb(0x1E2F4A), moonlight = rgb(0xF4F1E8),
               starlight = rgb(0xFFC27A), farHillColour = rgb(0x2A3E60),
               nearHillColour = rgb(0x14243C);
constexpr Disc moon{164, 84, 42}, moonShadow{182, 70, 36}, farHill{60, 330, 150},
    nearHill{210, 360, 160};
constexpr std::array<Disc, 2> halo{{{164, 84, 66}, {164, 84, 54}}};
constexpr std::array<float, 2> haloOpacity{0.05f, 0.06f};
constexpr std::array<Disc, 2> sparkles{{{70, 70, 14}, {108, 121, 9}}}; // radius: tip distance
constexpr std::array<Disc, 4> dimStars{
    {{44, 118, 3}, {104, 36, 2.5f}, {226, 150, 2.5f}, {136, 160, 2}}};

bool insideTile(float x, float y) {
    const float cx = std::clamp(x, tileCorner, iconUnits - tileCorner);
    const float cy = std::clamp(y, tileCorner, iconUnits - tileCorner);
    return Disc{cx, cy, tileCorner}.contains(x, y);
}

// A four-pointed star whose sides are parabolas through its centre: |dx|^½ + |dy|^½ <= tip^½.
bool insideSparkle(const Disc& star, float x, float y) {
    return std::sqrt(std::abs(x - star.x) / star.radius) +
               std::sqrt(std::abs(y - star.y) / star.radius) <=
           1.0f;
}

Rgba blend(Rgba below, Rgba above, float opacity) {
    const auto mix = [opacity](float b, float a) { return b + (a - b) * opacity; };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), 1.0f};
}

Rgba iconColourAt(float x, float y) {
    if (!insideTile(x, y)) {
        return {0, 0, 0, 0};
    }
    Rgba colour = blend(skyTop, skyBottom, y / iconUnits);
    for (std::size_t i = 0; i < halo.size(); ++i) {
        if (halo[i].contains(x, y)) {
            colour = blend(colour, moonlight, haloOpacity[i]);
        }
    }
    if (moon.contains(x, y) && !moonShadow.contains(x, y)) {
        colour = moonlight;
    }
    if (std::any_of(sparkles.begin(), sparkles.end(),
                    [x, y](const Disc& s) { return insideSparkle(s, x, y); })) {
        colour = starlight;
    }
    if (std::any_of(dimStars.begin(), dimStars.end(),
                    [x, y](const Disc& s) { return s.contains(x, y); })) {
        colour = moonlight;
    }
    if (farHill.contains(x, y)) {
        colour = farHillColour;
    }
    if (nearHill.contains(x, y)) {
        colour = nearHillColour;
    }
    return colour;
}

// Averages a grid of samples per pixel (weighted by coverage, so the tile's rim stays clean).
void paintIcon(SDL_Surface* surface) {
    constexpr int samples = 4;
    const float unitsPerPixel = iconUnits / static_cast<float>(surface->w);
    auto* rows = static_cast<Uint8*>(surface->pixels);
    for (int py = 0; py < surface->h; ++py) {
        Uint8* pixel = rows + py * surface->pitch;
        for (int px = 0; px < surface->w; ++px, pixel += 4) {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Rgba c = iconColourAt((px + (sx + 0.5f) / samples) * unitsPerPixel,
                                                (py + (sy + 0.5f) / samples) * unitsPerPixel);
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            const float coverage = sum.a > 0 ? sum.a : 1.0f;
            const auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
            pixel[0] = byte(sum.r / coverage);
            pixel[1] = byte(sum.g / coverage);
            pixel[2] = byte(sum.b / coverage);
            pixel[3] = byte(sum.a / (samples * samples));
        }
    }
}

void setIcon(SDL_Window* window) {
    constexpr int iconPixels = 64;
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormat(0, iconPixels, iconPixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) {
        return; // The desktop's generic icon will do
    }
    paintIcon(icon);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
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
    // A size kept from a larger screen (or the default on a small one) is fitted to this one,
    // so that the window opens whole and centred.
    int width = settings.width, height = settings.height;
    if (SDL_Rect usable;
        SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        SDL_QuitSubSystem(subsystems);
        throw failure("cannot open the window");
    }
    setIcon(window_);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(subsystems);
        throw failure("cannot create an OpenGL 3.3 core context");
    }
    SDL_GL_MakeCurrent(window_, context_);
    x11_ = videoDriver() == "x11";
    waitsForEvents_ = x11_ || videoDriver() == "wayland";
    visibility_ = WindowVisibility(window_);
    // Vsync where the display has it; the limiter paces frames either way.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(subsystems);
}

const InputFrame& Window::pumpEvents() {
    frameMetrics_ = metrics();
    input_.beginFrame(frameMetrics_);
    // A poll ends at the mark SDL leaves where its last pump ended; what a wait took in after
    // that mark (the key that woke the loop) belongs to this frame too, so a second pass.
    SDL_Event event;
    for (int pass = 0; pass < 2; ++pass) {
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
            break;
        }
    }
    if (input_.fullscreenToggleRequested()) {
        setFullscreen(!isFullscreen());
        frameMetrics_ = metrics();
        input_.beginFrame(frameMetrics_); // Keeps the size this frame reports current
    }
    return input_.frame();
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed_ = true;
            break;
        default:
            break;
        }
    }
    if (visibility_.handle(event)) {
        exposed_ = true;
    }
    controllers_.handle(event);
    input_.handle(event);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
    limiter_.waitForNextFrame();
}

void Window::waitUntil(std::chrono::steady_clock::time_point deadline) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point earliest = lastWake_ + shortestWait;
    // Where the video driver cannot wait for its events, or a joystick is open, SDL's wait is a
    // poll a millisecond: sleeping is cheaper.
    if (deadline <= earliest || !waitsForEvents_ || SDL_NumJoysticks() > 0) {
        std::this_thread::sleep_until(deadline);
    } else {
        std::this_thread::sleep_until(earliest);
        // Whole milliseconds, rounded up, so that the loop never wakes just short of its tick.
        for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
            if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1) {
                break; // Left in the queue for the next pumpEvents()
            }
        }
    }
    lastWake_ = Clock::now();
}

void Window::keepScreenOn(bool on) {
    if (on != screenKeptOn_) {
        screenKeptOn_ = on;
        if (on) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

bool Window::isVisible() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

WindowMetrics Window::metrics() const {
    WindowMetrics metrics;
    SDL_GetWindowSize(window_, &metrics.widthPoints, &metrics.heightPoints);
    SDL_GL_GetDrawableSize(window_, &metrics.widthPixels, &metrics.heightPixels);
    // A round trip to the X server; a hidden window is asked again once it shows.
    const auto shown = x11_ && isVisible() ? gl::GlDrawable::currentSize() : std::nullopt;
    if (shown) {
        metrics.widthPixels = shown->x; // What is really on screen, whatever SDL was told
        metrics.heightPixels = shown->y;
    }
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
