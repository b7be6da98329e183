#include "cli/Cli.h"

#include "cli/HelpText.h"
#include "cli/Simulator.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

#ifdef NH_HAVE_DESKTOP
#include "platform/backend/desktop/DesktopProgram.h"
#endif
#include "cli/ExportCommand.h"

namespace nh {
namespace {

std::optional<std::string> readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

int runCommandLine(int argc, char** argv) {
    CLI::App app{"NightHush plays relaxation and sleep sounds: 34 ambience scenes, a meditation "
                 "mode with a breathing guide, a sound mixer, a sleep timer and a clock. Without a "
                 "command it opens the player window; the commands below run without one.",
                 "nighthush"};
    app.footer("\n" + keyMapHelp());
    app.set_version_flag("--version", std::string("nighthush ") + NH_VERSION);
    std::string scenesDir;
    app.add_option("--scenes", scenesDir,
                   "Directory of scene files (NAME.json) used in place of the built-in scenes")
        ->check(CLI::ExistingDirectory);
    bool fullscreen = false;
    app.add_flag("--fullscreen", fullscreen, "Start in fullscreen (Alt+Enter toggles)");
    int maxFrames = 0;
    app.add_option("--max-frames", maxFrames, "Quit after this many frames (for testing)")
        ->check(CLI::NonNegativeNumber)
        ->group("");
    std::string startClock;
    app.add_option(
        "--clock", startClock,
        "Local date and time to start from, YYYY-MM-DDTHH:MM:SS (default: the real clock)");
    bool diagnostics = false;
    app.add_flag("--diagnostics", diagnostics,
                 "Report the video and audio drivers, keep-awake and the time to first sound")
        ->group("");
    double dimAfter = 10;
    app.add_option("--dim-after", dimAfter,
                   "At night, dim the picture to near black after this many minutes without "
                   "input; any key or pointer movement brings it back (0: never; default 10)")
        ->check(CLI::Range(0.0, 1440.0));
    bool keepScreenOn = false;
    app.add_flag("--keep-screen-on", keepScreenOn,
                 "Keep the display from blanking while sound plays (by default only the machine "
                 "is kept from suspending)");

    auto* sim = app.add_subcommand("simulate", "Run a scene file headless and print JSON dumps");
    SimulateOptions so;
    std::string simFile, inputFile, clock;
    sim->add_option("FILE", simFile, "Scene file")->required()->check(CLI::ExistingFile);
    sim->add_option("--frames", so.frames, "Number of frames to run (default 1)")
        ->check(CLI::NonNegativeNumber);
    sim->add_option("--dt", so.dt, "Seconds per frame (default 1/60)")
        ->check(CLI::PositiveNumber & CLI::Range(1e-6, 3600.0));
    sim->add_option("--seed", so.seed, "Seed of the random numbers (default 0)");
    sim->add_option(
        "--clock", clock,
        "Local date and time at frame 0, YYYY-MM-DDTHH:MM:SS (default: the real clock)");
    sim->add_option("--input", inputFile,
                    "Input script: lines 'FRAME ACTION ARGS' (down, up, tap, touch KEY; "
                    "pointer-down B X Y; pointer-up B; pointer-move X Y; call PATH METHOD [ARG]; "
                    "destroy PATH; dump)")
        ->check(CLI::ExistingFile);
    sim->add_flag("--dump", so.dumpAtEnd, "Print a dump after the last frame");

    auto* val = app.add_subcommand("validate", "Check a scene file without running it");
    std::string valFile;
    val->add_option("FILE", valFile, "Scene file")->required();
    val->footer(""); // The key map concerns the window and input scripts only

    ExportOptions eo;
    auto* exp = app.add_subcommand("export", "Render a scene's sound to a WAV or FLAC file");
    exp->add_option("SCENE", eo.scene, "Scene name, e.g. Drizzle or PinkNoise")->required();
    exp->add_option("--duration", eo.duration, "Length, e.g. 8h, 90m, 60s, 1h30m")->required();
    exp->add_option("-o,--output", eo.output, "Output file ending in .wav or .flac")->required();
    exp->footer("");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }

    if (*sim) {
        so.sceneFile = simFile;
        if (!scenesDir.empty()) {
            so.scenesDir = scenesDir;
        }
        if (!clock.empty()) {
            so.clock = LocalDateTime::parse(clock);
            if (!so.clock) {
                std::cerr << "nighthush: --clock must be a local date and time such as "
                             "2026-12-23T21:45:30, not \""
                          << clock << "\"\n";
                return 1;
            }
        }
        if (!inputFile.empty()) {
            auto text = readText(inputFile);
            if (!text) {
                std::cerr << "nighthush: cannot read " << inputFile << '\n';
                return 1;
            }
            auto parsed = InputScript::parse(*text, inputFile);
            if (auto* problem = std::get_if<std::string>(&parsed)) {
                std::cerr << *problem << '\n';
                return 1;
            }
            so.input = std::get<InputScript>(std::move(parsed));
            so.inputName = inputFile;
        }
        return simulate(so, std::cout, std::cerr);
    }
    if (*val) {
        return validate(valFile, std::cout, std::cerr);
    }
    if (*exp) {
        return exportSound(eo, std::cerr);
    }
#ifdef NH_HAVE_DESKTOP
    DesktopOptions desktop{scenesDir, fullscreen, maxFrames, std::nullopt, diagnostics};
    desktop.dimAfterMinutes = dimAfter;
    desktop.keepScreenOn = keepScreenOn;
    if (!startClock.empty()) {
        desktop.clock = LocalDateTime::parse(startClock);
        if (!desktop.clock) {
            std::cerr << "nighthush: --clock must be a local date and time such as "
                         "2026-12-23T21:45:30, not \""
                      << startClock << "\"\n";
            return 1;
        }
    }
    return runDesktop(desktop);
#else
    std::cerr << "nighthush: this build has no desktop window; use simulate, validate or export\n";
    return 1;
#endif
}

} // namespace nh
