// Frame cost and pictures of the 34 built-in scenes as the desktop program draws them: the
// real main scene runs with a fixed clock, each scene is chosen by its key, and after its
// transition a run of frames is timed (wall time and the CPU time of the whole process, the
// software rasteriser's threads included). It asserts nothing.
//   nh_scene_benchmark [--size WxH] [--clock ISO-TIME] [--frames N] [--menu on|off]
//                      [--scenes NAME,NAME,...] [--png DIRECTORY] [--outlines on|off|compare]
// One line per scene: fps, CPU milliseconds per frame, mean grey of the last frame (0..255).
// --outlines compare draws the frames with and without smooth outlines in turn, each one
// finished before the next, and gives the CPU time of each kind: side by side in one process,
// the two share whatever else the machine is doing.
#include "platform/audio/SceneRoster.h"
#include "platform/backend/desktop/SceneView.h"
#include "platform/backend/sdl/ScreenshotWriter.h"
#include "platform/backend/sdl/Window.h"
#include "platform/device/Device.h"
#include "platform/render/Overlay.h"
#include "platform/render/gl/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLibrary.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Settings for one run; a flag that is absent leaves the value given here. The outline default is
// taken from the renderer's own settings, so a plain run draws as the renderer does by default.
struct Options {
    int width = 1280;
    int height = 720;
    std::string clock = "2026-06-21T12:00:00";
    int frames = 120;
    bool menu = true;
    std::vector<std::string> scenes; // empty: all
    std::string pngDirectory;
    bool outlines = nh::gl::Renderer::Settings{}.smoothOutlines;
    bool compareOutlines = false;
};

using nh::audio::SceneRoster;

// Empty pieces are dropped, so "A,,B," gives A and B, and "," gives an empty list, which means all
// scenes. Spaces are kept, and names are later matched exactly.
std::vector<std::string> splitNames(const std::string& text) {
    std::vector<std::string> names;
    std::stringstream stream(text);
    for (std::string name; std::getline(stream, name, ',');) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

Options parse(int argc, char** argv) {
    Options options;
    // Arguments are read as flag and value pairs. An unknown flag is skipped together with its
    // value, and a last flag without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--size") {
            std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height);
        } else if (flag == "--clock") {
            options.clock = value;
        } else if (flag == "--frames") {
            options.frames = std::stoi(value);
        } else if (flag == "--menu") {
            options.menu = value != "off";
        } else if (flag == "--scenes") {
            options.scenes = splitNames(value);
        } else if (flag == "--png") {
            options.pngDirectory = value;
        } else if (flag == "--outlines") {
            options.outlines = value != "off";
            // "compare" also leaves outlines true through the line above, but compare() sets the
            // renderer anew for each frame, so that value does not matter there.
            options.compareOutlines = value == "compare";
        }
    }
    return options;
}

// The sum over all threads of the process, so over an interval it can exceed the wall time. Only
// differences between two readings are used.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Weighted brightness without alpha. The weights add up to 1, so the mean stays in the range of
// the channels: a picture of pure red at 255 gives about 76.2. The lower limit of 1 on the pixel
// count makes an empty image give 0 instead of dividing by zero.
double meanGrey(const nh::render::PixelImage& image) {
    double sum = 0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        sum += 0.299 * image.rgba[i] + 0.587 * image.rgba[i + 1] + 0.114 * image.rgba[i + 2];
    }
    return sum / static_cast<double>(std::max<std::size_t>(image.rgba.size() / 4, 1));
}

// Holds one window, renderer and engine for the whole run. Scenes follow each other in the same
// engine, so each one starts from the state and time its predecessor left. Members are built in
// declaration order: the window before the renderer, and the device, clock and library before the
// engine that receives them. Keep that order when adding fields.
class Bench {
public:
    explicit Bench(const Options& options)
        : options_(options), window_(settings(options)),
          renderer_(nh::gl::Renderer::Settings{options.outlines}), clock_(startClock(options)),
          engine_(device_, clock_, library_) {
        // The same seed before the main scene loads keeps random choices repeatable between runs.
        engine_.random().reseed(7);
        std::vector<std::string> errors;
        if (!engine_.loadSceneByName("Main", &errors)) {
            for (const auto& e : errors) {
                std::cerr << e << '\n';
            }
            throw std::runtime_error("the main scene did not load");
        }
        const nh::sdl::WindowMetrics metrics = window_.metrics();
        // Drawing uses the pixel size the window reports, which can differ from the requested
        // size.
        size_ = {metrics.widthPixels, metrics.heightPixels};
        engine_.setScreenSize(size_.x, size_.y);
    }

    // The key is pressed in a single frame; every later step gets empty input.
    void run(const SceneRoster::Entry& entry) {
        nh::FrameInput choose;
        choose.keys.pressPhysical(entry.key);
        step(choose);
        // 150 steps of 1/60 s are 2.5 s of scene time. They are not drawn, so they pass quickly
        // and stay outside the measurement.
        for (int i = 0; i < 150; ++i) { // Past the transition
            step({});
        }
        // This mode returns before a picture is read, so it prints no grey value and writes no
        // PNG.
        if (options_.compareOutlines) {
            compare(entry);
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processCpuSeconds();
        for (int i = 0; i < options_.frames; ++i) {
            step({});
            draw();
            window_.present();
        }
        // GL may still hold queued work; waiting for it here charges that work to the frames that
        // caused it, before either clock is read.
        glFinish();
        const double cpu = processCpuSeconds() - cpuStart;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // One more frame after the timing, so the cost of reading pixels back is not counted. It
        // is read before present(), since a buffer swap may leave the back buffer undefined.
        step({});
        draw();
        const nh::render::PixelImage picture = renderer_.readFrame();
        window_.present();
        // The precision argument limits the name to its length, so no terminating zero is needed.
        // With 120 frames, 2 s of wall time and 3 s of CPU time, the line shows 60.0 fps and 25.00
        // ms.
        std::printf("%-14.*s %6.1f fps %7.2f ms CPU/frame  grey %5.1f\n",
                    static_cast<int>(entry.slot.size()), entry.slot.data(), options_.frames / wall,
                    cpu * 1000.0 / options_.frames, meanGrey(picture));
        std::fflush(stdout);
        if (!options_.pngDirectory.empty()) {
            const auto path =
                std::filesystem::path(options_.pngDirectory) / (std::string(entry.slot) + ".png");
            nh::sdl::ScreenshotWriter::write(path, picture);
        }
    }

private:
    // Even turns draw without outlines, odd turns with them, so 120 frames per kind take 240
    // turns. Only draw() and glFinish() are timed; run() also counts step() and present(), so the
    // figures of the two modes are not directly comparable. Totals of 0.6 s and 0.9 s over 120
    // frames print 5.00, 7.50 and +2.50.
    void compare(const SceneRoster::Entry& entry) {
        double cpu[2] = {0.0, 0.0}; // Without outlines, with them
        for (int i = 0; i < 2 * options_.frames; ++i) {
            const int kind = i % 2;
            renderer_.setSettings(nh::gl::Renderer::Settings{kind == 1});
            step({});
            const double cpuStart = processCpuSeconds();
            draw();
            // Without this wait, work left over from one kind could be charged to the other.
            glFinish();
            cpu[kind] += processCpuSeconds() - cpuStart;
            window_.present();
        }
        std::printf("%-14.*s %7.2f ms CPU/frame without outlines, %7.2f with (+%.2f)\n",
                    static_cast<int>(entry.slot.size()), entry.slot.data(),
                    cpu[0] * 1000.0 / options_.frames, cpu[1] * 1000.0 / options_.frames,
                    (cpu[1] - cpu[0]) * 1000.0 / options_.frames);
        std::fflush(stdout);
    }

    static nh::sdl::WindowSettings settings(const Options& options) {
        nh::sdl::WindowSettings settings;
        settings.width = options.width;
        settings.height = options.height;
        settings.framesPerSecond = 100000.0; // Unpaced: the point is the cost of a frame
        return settings;
    }
    // Static, like settings(), because both run in the initialiser list while the object is still
    // being built.
    static nh::FixedClock startClock(const Options& options) {
        const auto when = nh::LocalDateTime::parse(options.clock);
        if (!when) {
            throw std::runtime_error("--clock wants an ISO date and time");
        }
        return nh::FixedClock(*when);
    }

    // Advances the scene by a fixed 1/60 s however long the frame really took, so the same number
    // of steps reaches the same scene time on a slow machine. The overlay starts fresh each time
    // and is handed to the engine, then draw() shows it; call step() before draw(). Window events
    // are pumped but not passed on, so only the given input reaches the engine.
    void step(const nh::FrameInput& input) {
        window_.pumpEvents();
        const double dt = 1.0 / 60.0;
        time_ += dt;
        overlay_ = nh::Overlay(size_.x, size_.y);
        engine_.frame(input, time_, static_cast<float>(dt), &overlay_);
    }

    void draw() {
        renderer_.draw(view_.build(*engine_.scene(), overlay_, size_.x, size_.y, engine_.time(),
                                   options_.menu ? 1.0f : 0.0f),
                       size_);
    }

    Options options_;
    nh::sdl::Window window_;
    nh::gl::Renderer renderer_;
    nh::RecordingDevice device_;
    nh::FixedClock clock_;
    nh::SceneLibrary library_;
    nh::Engine engine_;
    nh::SceneView view_;
    // A placeholder until the first step() replaces it with one of the real size.
    nh::Overlay overlay_{1, 1};
    glm::ivec2 size_{0};
    double time_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    // Made before the bench starts, parents included, so the directory exists when the first
    // picture is written.
    if (!options.pngDirectory.empty()) {
        std::filesystem::create_directories(options.pngDirectory);
    }
    try {
        Bench bench(options);
        std::printf("%d x %d at %s, menu %s, %d frames per scene\n", options.width, options.height,
                    options.clock.c_str(), options.menu ? "shown" : "hidden", options.frames);
        for (const SceneRoster::Entry& entry : SceneRoster::entries()) {
            // Scenes run in roster order, not in the order given, and a name listed twice runs
            // once. A name that matches no entry simply produces no line.
            if (options.scenes.empty() || std::find(options.scenes.begin(), options.scenes.end(),
                                                    entry.slot) != options.scenes.end()) {
                bench.run(entry);
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "nh_scene_benchmark: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
