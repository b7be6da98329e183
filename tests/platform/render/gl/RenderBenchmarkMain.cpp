// Frame-time benchmark and picture dump of the desktop renderer; a program of its own, not a
// unit test (the test program compiles this file to nothing). Build it with
// -DNH_RENDER_BENCHMARK_MAIN and run it under an X server:
//   render_benchmark [--frames N] [--drops N] [--black-and-white on|off] [--menu on|off]
//                    [--sky-only on|off] [--png DIRECTORY]
// It reports the mean frame time of 5,000 rain particles plus the black-and-white pass at
// 1280 x 720; with --png it also writes sample pictures to look at. It asserts nothing.
#ifdef NH_RENDER_BENCHMARK_MAIN

#include "platform/backend/sdl/ScreenshotWriter.h"
#include "platform/backend/sdl/Window.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/SampleFrames.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using nh::render::samples::TimeOfDay;

struct Options {
    int frames = 300;
    int raindrops = 5000;
    bool blackAndWhite = true;
    bool menu = true;
    bool skyOnly = false;
    std::string pngDirectory;
};

// Reads the arguments as pairs of name and value. A last name without a value is passed over, an
// unknown name is skipped together with its value, and a repeated one takes its last value.
// std::stoi throws when a count doesn't start with a number.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) {
            options.frames = std::stoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--drops") == 0) {
            options.raindrops = std::stoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--black-and-white") == 0) {
            // Whatever isn't exactly "off" counts as on, here and for the other switches.
            options.blackAndWhite = std::strcmp(argv[i + 1], "off") != 0;
        } else if (std::strcmp(argv[i], "--menu") == 0) {
            options.menu = std::strcmp(argv[i + 1], "off") != 0;
        } else if (std::strcmp(argv[i], "--sky-only") == 0) {
            options.skyOnly = std::strcmp(argv[i + 1], "off") != 0;
        } else if (std::strcmp(argv[i], "--png") == 0) {
            options.pngDirectory = argv[i + 1];
        }
    }
    return options;
}

// Draws four fixed scenes at the window's pixel size and writes each as a PNG. A picture that
// can't be written is reported as FAILED and the loop goes on with the next.
void writeSamples(nh::sdl::Window& window, nh::gl::Renderer& renderer,
                  const std::filesystem::path& directory) {
    struct Sample {
        const char* name;
        TimeOfDay time;
        int raindrops;
        bool blackAndWhite;
        bool menu;
    };
    // No raindrops also means no cloud cover, since meadow() sets both together; dusk therefore
    // shows a clear sky.
    const Sample samples[] = {{"day", TimeOfDay::Day, 5000, false, true},
                              {"dusk", TimeOfDay::Dusk, 0, false, false},
                              {"night", TimeOfDay::Night, 2000, false, false},
                              {"blackwhite", TimeOfDay::Day, 5000, true, true}};
    const nh::sdl::WindowMetrics metrics = window.metrics();
    const glm::ivec2 size(metrics.widthPixels, metrics.heightPixels);
    for (const Sample& sample : samples) {
        nh::render::RenderFrame frame = nh::render::samples::meadow(sample.time, sample.raindrops,
                                                                    glm::vec2(size), sample.menu);
        frame.blackAndWhite = sample.blackAndWhite;
        renderer.draw(frame, size);
        const auto path = directory / (std::string(sample.name) + ".png");
        // Read back before present(), because OpenGL doesn't promise what the back buffer holds
        // after a swap.
        const bool written = nh::sdl::ScreenshotWriter::write(path, renderer.readFrame());
        std::printf("%s %s\n", path.c_str(), written ? "written" : "FAILED");
        window.present();
    }
}

} // namespace

// Sample pictures come first when asked for, then the benchmark runs in either case. The window is
// made before the renderer, which needs its context, and is destroyed after it.
int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    nh::sdl::WindowSettings settings;
    settings.framesPerSecond = 100000.0; // Unpaced: the point is the cost of a frame
    nh::sdl::Window window(settings);
    nh::gl::Renderer renderer;
    std::printf("video driver %s, OpenGL %s\n", window.videoDriver().c_str(),
                window.glVersion().c_str());
    if (!options.pngDirectory.empty()) {
        writeSamples(window, renderer, options.pngDirectory);
    }
    const nh::sdl::WindowMetrics metrics = window.metrics();
    const glm::ivec2 size(metrics.widthPixels, metrics.heightPixels);
    nh::render::RenderFrame frame = nh::render::samples::meadow(TimeOfDay::Day, options.raindrops,
                                                                glm::vec2(size), options.menu);
    frame.blackAndWhite = options.blackAndWhite;
    // Takes away the meshes but leaves the particles and the menu, so those still count unless
    // --drops 0 and --menu off are given.
    if (options.skyOnly) {
        frame.meshes.clear();
    }
    // Ten untimed frames keep one-off costs, such as a driver's work on first use, out of the
    // mean.
    for (int warmUp = 0; warmUp < 10; ++warmUp) {
        renderer.draw(frame, size);
        window.present();
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < options.frames; ++i) {
        window.pumpEvents();
        // Time moves by a fixed 1/60 second whatever a frame really takes, so runs with the same
        // options draw the same sequence. The puddle's texture offsets were worked out when
        // meadow() built the frame and don't follow it.
        frame.time += 1.0f / 60.0f;
        renderer.draw(frame, size);
        window.present();
    }
    // OpenGL queues its commands, so the clock is read only after the queue has been worked off;
    // otherwise the last frames' drawing could be missing from the total.
    glFinish();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // For example, 300 frames in 1.5 seconds give 5 ms per frame, printed as 200 fps.
    const double milliseconds = seconds * 1000.0 / options.frames;
    std::printf("%d x %d, %d particles, black-and-white %s, menu %s: %.2f ms per frame "
                "(%.1f fps)\n",
                size.x, size.y, options.raindrops, options.blackAndWhite ? "on" : "off",
                options.menu ? "on" : "off", milliseconds, 1000.0 / milliseconds);
    return 0;
}

#endif
