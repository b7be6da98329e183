#include "platform/backend/desktop/DesktopProgram.h"

#include "platform/audio/AudioMixer.h"
#include "platform/backend/desktop/DesktopDevice.h"
#include "platform/backend/desktop/DesktopSession.h"
#include "platform/backend/desktop/FramePacer.h"
#include "platform/backend/desktop/KeepAwake.h"
#include "platform/backend/desktop/MotionGauge.h"
#include "platform/backend/desktop/QuitWatchdog.h"
#include "platform/backend/desktop/SceneView.h"
#include "platform/backend/desktop/ScreenNotices.h"
#include "platform/backend/desktop/ScreenWatch.h"
#include "platform/backend/desktop/SleepInhibitor.h"
#include "platform/backend/sdl/AudioDevice.h"
#include "platform/backend/sdl/Window.h"
#include "platform/render/Overlay.h"
#include "platform/render/gl/DriverMemory.h"
#include "platform/render/gl/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/sky/Sky.h"
#include "platform/sound/SoundBridge.h"
#include "platform/ui/StaysShown.h"
#include "platform/ui/TouchLayer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace nh {
namespace {

// A frame longer than this (the machine slept, a debugger stopped us) counts as this long, so
// that fades and motion never jump; timers still follow game time. Well above the resting
// tick's period, so that game time keeps up with the clock while nothing is seen.
constexpr double longestFrame = 0.5;

// The sleep screen is drawn once and then kept all night, so it counts as shown only once what
// it ends has gone from the picture (the modes it closes a frame later, the timer's note a
// second later, the scene change's cross-fade), and again only once what a key showed on it
// (the volume, a note) has gone.
constexpr double sleepScreenSettles = 2.5;

// How long the program may run frames without drawing while it waits for the scene's sound.
constexpr double startingSeconds = 0.5;
constexpr std::chrono::milliseconds startingPause{2};

bool anyInput(const sdl::InputFrame& in, const sdl::InputFrame& previous) {
    return in.anyPress || in.keysWentDown.any() || in.buttonWentDown[0] || in.buttonWentDown[1] ||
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

// Seconds since the process started, from the kernel's record of its start.
double secondsSinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    std::getline(stat, field, ')'); // past the command name, which may hold spaces
    for (int i = 3; i <= 22 && stat >> field; ++i) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started =
        std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

// What the scene's components tell the frame loop, read in one pass over them a tick.
struct ScreenMarks {
    // The sleep timer's screen shows while its component is active (found by the name scene
    // files use, as the platform knows no application classes).
    bool sleepScreen = false;
    // Something on screen that a person follows (the breathing guide) keeps the picture from
    // dimming.
    bool watchedClosely = false;
};

ScreenMarks screenMarks(Scene& scene) {
    ScreenMarks marks;
    for (const Component* c : scene.componentsNamed("SleepTimer")) {
        marks.sleepScreen = marks.sleepScreen || c->isActiveAndEnabled();
    }
    for (const StaysShown* mark : scene.componentsOf<StaysShown>()) {
        marks.watchedClosely =
            marks.watchedClosely || (mark->keepsLit && mark->isActiveAndEnabled());
    }
    return marks;
}

bool nightIn(Scene& scene) {
    const Sky* sky = Sky::current(scene);
    return !sky || !sky->isDay();
}

// Software OpenGL starts a rasteriser thread and an idle compute thread for every core; four
// of each keep up with this program's frame rates, and a setting of the user's own wins.
void capSoftwareRendererThreads() {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

PacerSettings pacerSettings(const DesktopOptions& options) {
    PacerSettings settings;
    settings.dimAfterSeconds = std::max(0.0, options.dimAfterMinutes * 60);
    return settings;
}

} // namespace

int runDesktop(const DesktopOptions& options) {
    capSoftwareRendererThreads();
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

    // Sound comes first: the scene plays while the renderer still compiles its shaders.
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

    SleepInhibitor inhibitor;
    KeepAwake keepAwake(inhibitor);
    ScreenWatch screenWatch;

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
    MotionGauge gauge;
    FramePacer pacer(pacerSettings(options));
    std::unique_ptr<gl::Renderer> renderer;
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
    std::optional<double> firstSound; // seconds after launch
    sdl::InputFrame previousInput;
    bool pointerUsed = false;
    int frames = 0;
    double sleepScreenSince = -1; // since when it has stood still, -1 while it does not show
    float uiOpacity = 1;          // of the menu as last drawn; an input brings it back at once
    bool sceneFailed = false;     // a requested scene could not be loaded: the run ends with 1
    for (;;) {
        const sdl::InputFrame& in = window->pumpEvents();
        if (in.quitRequested || watchdog.signal() != 0) {
            break;
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const bool input = frames > 0 && anyInput(in, previousInput);
        // Living-room mode when asked for, or while a game controller is the only input seen:
        // the remote's picker opens at the start of the main scene if so.
        pointerUsed = pointerUsed || (frames > 0 && (in.pointerX != previousInput.pointerX ||
                                                     in.pointerY != previousInput.pointerY ||
                                                     in.buttonWentDown[0]));
        device.setTvMode(options.tv || (window->controllerCount() > 0 && !pointerUsed));
        previousInput = in;
        const double dt = frames == 0 ? 1.0 / 60.0 : std::min(wall - lastWall, longestFrame);
        lastWall = wall;
        if (frames > 0) {
            gameTime += dt;
        }

        const int width = std::max(1, in.widthPixels), height = std::max(1, in.heightPixels);
        engine.setScreenSize(width, height);
        engine.setUiOpacity(input ? 1.0f : uiOpacity);
        FrameInput frameInput = engineInput(in);
        if (Scene* scene = engine.scene()) {
            touch.apply(*scene, frameInput, width, height);
        }
        session.beforeFrame(engine, in, frameInput, wall);
        Overlay overlay(width, height);
        engine.frame(frameInput, gameTime, static_cast<float>(dt), &overlay);
        session.afterFrame(engine, *window, overlay, wall);
        if (!sceneFailed && !engine.requestErrors().empty()) {
            sceneFailed = true; // the engine has written them to standard error
            for (const auto& e : engine.requestErrors()) {
                notices.show(e);
            }
        }
        notices.draw(overlay, wall);
        Scene* scene = engine.scene();
        if (scene) {
            sound.sync(*scene, engine.audio());
        }
        const bool awake = keepAwake.update(device.keepsAwake(), scene, engine.audio());
        window->keepScreenOn(options.keepScreenOn && awake);
        if (!firstSound && scene && KeepAwake::soundPlays(*scene, engine.audio())) {
            firstSound = secondsSinceLaunch();
            if (options.diagnostics) {
                std::cerr << "first sound: " << static_cast<int>(*firstSound * 1000)
                          << " ms after launch" << std::endl;
            }
        }
        device.reap();

        // Sound comes first: until the scene's sound plays (a moment after launch, while the
        // launch scene hands over to the main one), frames run back to back and draw nothing.
        const bool starting = !firstSound && wall < startingSeconds;
        PacerInput state;
        state.now = wall;
        screenWatch.poll();
        state.visible =
            !starting && window->isVisible() && !window->isCovered() && !screenWatch.covered();
        state.input = input;
        state.exposed = window->takeExposed();
        state.forced = device.hasScreenshotRequest();
        // Nothing seen, nothing to tell: what shows is looked at again once the window is.
        if (!state.visible) {
            sleepScreenSince = -1;
        } else if (scene) {
            const ScreenMarks marks = screenMarks(*scene);
            if (!marks.sleepScreen) {
                sleepScreenSince = -1;
            } else if (sleepScreenSince < 0 || input || !overlay.labels().empty()) {
                sleepScreenSince = wall;
            }
            state.sleepScreen =
                sleepScreenSince >= 0 && wall - sleepScreenSince >= sleepScreenSettles;
            state.night = nightIn(*scene) && !marks.watchedClosely;
        }
        // The picture is described on every watched tick, drawn or not, to tell how it moves;
        // on the settled sleep screen only what is done counts as a change, so it is described
        // only when it is drawn.
        const render::RenderFrame* picture = nullptr;
        PacerDecision look;
        const auto describe = [&] {
            picture = &view.build(*scene, overlay, width, height, engine.time(), look.uiOpacity,
                                  look.brightness);
        };
        if (state.visible && scene) {
            look = pacer.appearance(state);
            if (!state.sleepScreen) {
                describe();
                const MotionReading reading =
                    gauge.read(*picture, view.particleSpeed(),
                               {static_cast<float>(width), static_cast<float>(height)}, dt);
                state.speed = reading.speed;
                state.changed = reading.changed;
            }
        }
        const PacerDecision decision = pacer.tick(state);
        if (state.visible) {
            uiOpacity = decision.uiOpacity;
        }
        if (decision.draw && !picture && state.visible && scene) {
            describe();
        }

        if (decision.draw && picture) {
            if (!renderer) {
                try {
                    renderer = std::make_unique<gl::Renderer>();
                } catch (const std::exception& e) {
                    std::cerr << "nighthush: " << e.what() << '\n';
                    return 1;
                }
            }
            renderer->draw(*picture, {width, height});
            session.afterDraw(*renderer, device.takeScreenshotRequest(), look.uiOpacity <= 0, wall);
            window->swap();
        } else {
            if (renderer) {
                gl::DriverMemory::frameSkipped();
            }
            if (!state.visible && !starting) {
                device.takeScreenshotRequest(); // nothing on screen to capture
            }
        }
        if (frames == 0 && options.diagnostics) {
            std::cerr << "video driver: " << window->videoDriver() << "\n"
                      << "OpenGL: " << window->glVersion() << "\n"
                      << "audio driver: " << audioDevice.driverName() << "\n"
                      << inhibitor.describe() << "\n"
                      << "screen: "
                      << (options.keepScreenOn ? "kept lit while sound plays"
                                               : "blanks as the desktop's settings say")
                      << (screenWatch.watching()
                              ? "; nothing is drawn while the screen saver or lock shows"
                              : "; no session bus to tell when the screen saver or lock shows")
                      << (window->watchesCovering()
                              ? "; nothing is drawn while other windows cover the window"
                              : "; windows that cover this one cannot be told on this display")
                      << std::endl;
        }
        ++frames;
        if (device.exitCode() || (options.maxFrames > 0 && frames >= options.maxFrames)) {
            break;
        }
        window->waitUntil(starting ? Clock::now() + startingPause
                                   : start + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(decision.nextTick)));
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
