#include "platform/backend/desktop/DesktopProgram.h"

#include "platform/audio/AudioMixer.h"
#include "platform/backend/desktop/DesktopDevice.h"
#include "platform/backend/desktop/DesktopSession.h"
#include "platform/backend/desktop/QuitWatchdog.h"
#include "platform/backend/desktop/SceneView.h"
#include "platform/backend/desktop/ScreenNotices.h"
#include "platform/backend/sdl/AudioDevice.h"
#include "platform/backend/sdl/Window.h"
#include "platform/render/Overlay.h"
#include "platform/render/gl/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/sound/SoundBridge.h"
#include "platform/ui/TouchLayer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

namespace nh {
namespace {

// A frame longer than this (the machine slept, a debugger stopped us) counts as this long, so
// that fades and motion never jump; timers still follow game time.
constexpr double longestFrame = 0.25;

// The menu and texts fade away after a while without input, so that only the scene is left
// on screen at night, and come back on any key or pointer movement.
constexpr double uiIdleSeconds = 20;
constexpr double uiFadeSeconds = 2;

// Once the menu has gone, the slow scenes need no more than this; any input brings back the
// full rate. It halves what the program costs the machine through the night.
constexpr double activeFrameRate = 60;
constexpr double restingFrameRate = 30;

bool anyInput(const sdl::InputFrame& in, const sdl::InputFrame& previous) {
    return in.keysWentDown.any() || in.buttonWentDown[0] || in.buttonWentDown[1] ||
           in.buttonWentDown[2] || in.pointerX != previous.pointerX ||
           in.pointerY != previous.pointerY;
}

FrameInput engineInput(const sdl::InputFrame& in) {
    FrameInput out;
    for (KeyCode code = 0; code < KeyState::codeLimit; ++code) {
        if (in.keyWentDown(code)) {
            out.keys.pressPhysical(code);
        }
    }
    for (int b = 0; b < PointerState::buttonCount; ++b) {
        out.pointer.down[static_cast<std::size_t>(b)] =
            in.buttonWentDown[static_cast<std::size_t>(b)];
        out.pointer.held[static_cast<std::size_t>(b)] = in.buttonHeld[static_cast<std::size_t>(b)];
    }
    out.pointer.position = {in.pointerX, in.pointerY};
    return out;
}

} // namespace

int runDesktop(const DesktopOptions& options) {
    DesktopSession session({options.keepSettings, options.diagnostics}, std::cerr);
    sdl::WindowSettings settings = session.windowSettings(options.fullscreen);
    std::unique_ptr<sdl::Window> window;
    try {
        window = std::make_unique<sdl::Window>(settings);
    } catch (const std::exception& e) {
        std::cerr << "nighthush: " << e.what() << '\n';
        return 1;
    }
    // Without a display SDL quietly opens an invisible off-screen window; a person would wait
    // for a window that never comes, so say so (unless that driver was asked for by name).
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (window->videoDriver() == "offscreen" &&
        !(requested && std::string(requested) == "offscreen")) {
        std::cerr << "nighthush: no display to open the window on (is DISPLAY or WAYLAND_DISPLAY "
                     "set?)\n";
        return 1;
    }
    std::unique_ptr<gl::Renderer> renderer;
    try {
        renderer = std::make_unique<gl::Renderer>();
    } catch (const std::exception& e) {
        std::cerr << "nighthush: " << e.what() << '\n';
        return 1;
    }

    audio::AudioMixer mixer(static_cast<float>(sdl::AudioDevice::sampleRate),
                            std::random_device{}());
    sdl::AudioDevice audioDevice(
        [&mixer](float* out, int frames) { mixer.render(out, static_cast<std::size_t>(frames)); });

    // Started once the window is there, so that its signal handlers replace SDL's.
    QuitWatchdog watchdog;
    ScreenNotices notices;
    const char* audioRequested = std::getenv("SDL_AUDIODRIVER");
    const bool silent = audioDevice.driverName() == "dummy" || !audioDevice.isOpen();
    if (silent && !(audioRequested && std::string(audioRequested) == "dummy")) {
        constexpr const char* noSound = "no sound device could be opened: playing without sound";
        std::cerr << "nighthush: " << noSound << '\n';
        notices.show(std::string("No sound: ") + noSound, 10);
    }

    if (options.diagnostics) {
        std::cerr << "video driver: " << window->videoDriver() << "\n"
                  << "OpenGL: " << window->glVersion() << "\n"
                  << "audio driver: " << audioDevice.driverName() << std::endl;
    }

    DesktopDevice device;
    SystemClock systemClock;
    std::optional<FixedClock> fixedClock;
    if (options.clock) {
        fixedClock.emplace(*options.clock);
    }
    DeviceClock& clock = fixedClock ? static_cast<DeviceClock&>(*fixedClock) : systemClock;
    SceneLibrary library;
    if (!options.scenesDir.empty()) {
        library.addDirectory(options.scenesDir);
    }
    Engine engine(device, clock, library);
    engine.random().reseed(std::random_device{}());
    engine.log().setEcho(true);
    SoundBridge sound(mixer);
    TouchLayer touch;
    SceneView view;
    session.begin(engine);

    std::vector<std::string> errors;
    if (!engine.loadSceneByName("Launch", &errors)) {
        for (const auto& e : errors) {
            std::cerr << "nighthush: " << e << '\n';
        }
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    double gameTime = 0;
    double lastWall = 0;
    double lastInput = 0;
    sdl::InputFrame previousInput;
    bool pointerUsed = false;
    float previousPointerX = 0, previousPointerY = 0;
    int frames = 0;
    bool sceneFailed = false; // a requested scene could not be loaded: the run ends with 1
    for (;;) {
        const sdl::InputFrame& in = window->pumpEvents();
        if (in.quitRequested || watchdog.signal() != 0) {
            break;
        }
        double wall = std::chrono::duration<double>(Clock::now() - start).count();
        if (frames == 0 || anyInput(in, previousInput)) {
            lastInput = wall;
        }
        previousInput = in;
        float uiOpacity = static_cast<float>(
            std::clamp(1.0 - (wall - lastInput - uiIdleSeconds) / uiFadeSeconds, 0.0, 1.0));
        window->setFrameRate(uiOpacity > 0 ? activeFrameRate : restingFrameRate);
        double dt = frames == 0 ? 1.0 / 60.0 : std::min(wall - lastWall, longestFrame);
        lastWall = wall;
        if (frames > 0) {
            gameTime += dt;
        }

        // Living-room mode when asked for, or while a game controller is the only input seen:
        // the remote's picker opens at the start of the main scene if so.
        pointerUsed = pointerUsed ||
                      (frames > 0 && (in.pointerX != previousPointerX ||
                                      in.pointerY != previousPointerY || in.buttonWentDown[0]));
        previousPointerX = in.pointerX;
        previousPointerY = in.pointerY;
        device.setTvMode(options.tv || (window->controllerCount() > 0 && !pointerUsed));

        int width = std::max(1, in.widthPixels), height = std::max(1, in.heightPixels);
        engine.setScreenSize(width, height);
        FrameInput input = engineInput(in);
        if (Scene* scene = engine.scene()) {
            touch.apply(*scene, input, width, height);
        }
        session.beforeFrame(engine, in, input, wall);
        Overlay overlay(width, height);
        engine.frame(input, gameTime, static_cast<float>(dt), &overlay);
        session.afterFrame(engine, *window, overlay, wall);
        if (!sceneFailed && !engine.requestErrors().empty()) {
            sceneFailed = true; // the engine has written them to standard error
            for (const auto& e : engine.requestErrors()) {
                notices.show(e);
            }
        }
        notices.draw(overlay, wall);
        if (Scene* scene = engine.scene()) {
            sound.sync(*scene, engine.audio());
        }
        device.reap();

        if (window->isVisible() && engine.scene()) {
            renderer->draw(
                view.build(*engine.scene(), overlay, width, height, engine.time(), uiOpacity),
                {width, height});
            session.afterDraw(*renderer, device.takeScreenshotRequest(), uiOpacity <= 0, wall);
            window->present();
        } else {
            device.takeScreenshotRequest(); // nothing on screen to capture
            window->idle();
        }
        ++frames;
        if (device.exitCode() || (options.maxFrames > 0 && frames >= options.maxFrames)) {
            break;
        }
    }
    session.end(engine, *window);
    const int exitCode = sceneFailed ? 1 : device.exitCode().value_or(0);
    watchdog.arm(exitCode);
    // Tear the scene down first: destruction hooks run, sounds fade out.
    engine.unloadScene();
    sound.releaseAll();
    return exitCode;
}

} // namespace nh
