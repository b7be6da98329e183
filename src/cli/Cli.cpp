/*
 * Declares the options and commands, parses the arguments into local variables, then runs one
 * command or the player window. Parsing and option checks come first, so a bad argument ends the
 * run before work starts. Text that needs more than a check, such as clocks and the input script,
 * is converted after parsing, just before use. The exit code is 2 for unusable arguments, 1 for an
 * input script that cannot be read or parsed, and otherwise the one the chosen command returns.
 */
#include "cli/Cli.h"

#include "cli/HelpText.h"
#include "cli/OptionChecks.h"
#include "cli/Simulator.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#ifdef NH_HAVE_DESKTOP
#include "platform/backend/desktop/DesktopProgram.h"
#endif
#include "cli/ExportCommand.h"

namespace nh {
namespace {

// The usual exit code of a command given something it cannot use.
constexpr int usageError = 2;
// The limit for --max-frames, whose variable is an int: 2147483647 is the last value that fits
// where int has 32 bits.
constexpr auto largestInt = static_cast<std::uint64_t>(std::numeric_limits<int>::max());

// Gives nullopt only when the file cannot be opened; an empty file gives an empty string. Binary
// mode keeps the bytes as they are.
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

// CLI11 keeps references to the variables named in add_option and add_flag and fills them during
// app.parse, so they must be declared in this scope and read only after parsing. Their initial
// values are the defaults when an option is left out.
int runCommandLine(int argc, char** argv) {
    CLI::App app{"NightHush plays relaxation and sleep sounds: 34 ambience scenes, a meditation "
                 "mode with a breathing guide, a sound mixer, a sleep timer and a clock. Without a "
                 "command it opens the player window; the commands below run without one.",
                 "nighthush"};
    // Must come before the add_subcommand calls, because a CLI11 subcommand copies its parent's
    // footer when it is added. simulate keeps the key map, since its input scripts name keys;
    // validate and export clear theirs.
    app.footer("\n" + keyMapHelp());
    app.set_version_flag("--version", std::string("nighthush ") + NH_VERSION);
    // Reaches simulate and the player window; validate and export are not given it.
    std::string scenesDir;
    app.add_option("--scenes", scenesDir,
                   "Folder of scene files (NAME.json) used in place of the built-in scenes")
        ->type_name("FOLDER")
        ->check(OptionChecks::scenesFolder());
    bool fullscreen = false;
    app.add_flag("--fullscreen", fullscreen, "Start in fullscreen (Alt+Enter toggles)");
    int maxFrames = 0;
    // An empty group hides the option from --help, as for --diagnostics below, while it still
    // parses.
    app.add_option("--max-frames", maxFrames, "Quit after this many frames (for testing)")
        ->check(OptionChecks::wholeNumber("--max-frames", largestInt))
        ->group("");
    // Start time for the player window only. simulate has its own --clock, stored in `clock`, and
    // neither sets the other.
    std::string startClock;
    app.add_option("--clock", startClock,
                   "Local date and time to start from, such as 2026-12-23T21:45:30 (default: "
                   "the real clock)")
        ->type_name("DATE-TIME")
        ->check(OptionChecks::dateTime("--clock"));
    bool noRestore = false;
    app.add_flag("--no-restore", noRestore,
                 "Start with the default volume, window, mixer and scene, and leave the saved "
                 "settings as they are");
    bool tv = false;
    app.add_flag("--tv", tv,
                 "Living-room mode: the remote's scene picker opens at start (also chosen when a "
                 "game controller is connected and the mouse has not moved)");
    bool diagnostics = false;
    app.add_flag("--diagnostics", diagnostics,
                 "Report the video and audio drivers, keep-awake and the time to first sound")
        ->group("");
    // In minutes, so the upper limit of 1440 is one whole day.
    double dimAfter = 10;
    app.add_option("--dim-after", dimAfter,
                   "At night, dim the picture to near black after this many minutes without "
                   "input, from 0 to 1440; any key or pointer movement brings it back (0: "
                   "never; default 10)")
        ->type_name("MINUTES")
        ->check(OptionChecks::number("--dim-after", 0, 1440, "minutes"));
    bool keepScreenOn = false;
    app.add_flag("--keep-screen-on", keepScreenOn,
                 "Keep the display from blanking while sound plays (by default only the machine "
                 "is kept from suspending)");

    auto* sim = app.add_subcommand("simulate", "Run a scene file headless and print JSON dumps");
    SimulateOptions so;
    std::string simFile, inputFile, clock;
    sim->add_option("FILE", simFile, "Scene file")
        ->required()
        ->type_name("")
        ->check(OptionChecks::file("the scene file"));
    sim->add_option("--frames", so.frames, "Number of frames to run, 0 or more (default 1)")
        ->type_name("N")
        ->check(OptionChecks::wholeNumber("--frames", largestInt));
    sim->add_option("--dt", so.dt, "Seconds per frame, from 0.000001 to 3600 (default 1/60)")
        ->type_name("SECONDS")
        ->check(OptionChecks::number("--dt", 1e-6, 3600.0, "seconds"));
    // Bounded by the full 64-bit range rather than by largestInt as --frames is, so every
    // std::uint64_t value can serve as a seed.
    sim->add_option("--seed", so.seed,
                    "Seed of the random numbers, a whole number from 0 to 18446744073709551615 "
                    "(default 0)")
        ->type_name("N")
        ->check(OptionChecks::wholeNumber("--seed", std::numeric_limits<std::uint64_t>::max()));
    sim->add_option("--clock", clock,
                    "Local date and time at frame 0, such as 2026-12-23T21:45:30 (default: the "
                    "real clock)")
        ->type_name("DATE-TIME")
        ->check(OptionChecks::dateTime("--clock"));
    sim->add_option("--input", inputFile,
                    "Input script: lines 'FRAME ACTION ARGS' (down, up, tap, touch KEY; "
                    "pointer-down B X Y; pointer-up B; pointer-move X Y; call PATH METHOD [ARG]; "
                    "destroy PATH; dump)")
        ->type_name("FILE")
        ->check(OptionChecks::file("the input script"));
    sim->add_flag("--dump", so.dumpAtEnd, "Print a dump after the last frame");
    sim->add_flag("--tv", so.tv, "Run as in living-room mode (the remote's start-up picker)");

    auto* val = app.add_subcommand("validate", "Check a scene file without running it");
    std::string valFile;
    val->add_option("FILE", valFile, "Scene file")
        ->required()
        ->type_name("")
        ->check(OptionChecks::file("the scene file"));
    val->footer(""); // The key map concerns the window and input scripts only

    // Scene, length and output get no check here. exportSound receives them as text and reports
    // those it cannot use, with the same exit code 2 as a failed option check.
    ExportOptions eo;
    auto* exp = app.add_subcommand("export", "Render a scene's sound to a sound file");
    exp->add_option("SCENE", eo.scene,
                    "Scene name, in any case, as one word or as the menu writes it: Drizzle, "
                    "\"sea waves\", pinknoise")
        ->required()
        ->type_name("");
    exp->add_option("--duration", eo.duration,
                    "Length, from 1 second to 24 hours, such as 8h, 90m, 60s or 1h30m")
        ->required()
        ->type_name("LENGTH");
    exp->add_option("-o,--output", eo.output,
                    "Output file ending in .wav, .flac, .ogg (Ogg Vorbis) or .opus (Ogg Opus)")
        ->required()
        ->type_name("FILE");
    // A plain double cannot tell "not given" from 0, which is a valid quality. The option is kept
    // in qualityOption so that its count can settle this after parsing.
    double quality = 0;
    auto* qualityOption =
        exp->add_option("--quality", quality,
                        "Quality of .ogg and .opus files, from 0 (smallest) to 10 (best); the "
                        "defaults, 4 for .ogg and 2 for .opus, give about 120 kbit/s")
            ->type_name("Q")
            ->check(OptionChecks::number("--quality", 0, 10, "steps"));
    exp->footer("");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help and --version too, with exit code 0; app.exit then prints the
        // text. Real errors get this program's own wording and exit code 2 in place of CLI11's.
        if (e.get_exit_code() == 0) {
            return app.exit(e); // --help, --version
        }
        std::cerr << "nighthush: " << OptionChecks::sentence(e) << '\n';
        return usageError;
    }
    // Without the option, eo.quality stays empty, which leaves the default to the exporter;
    // "--quality 0" sets it to 0.
    if (qualityOption->count() > 0) {
        eo.quality = quality;
    }

    // A subcommand converts to true when it was named on the command line. With none named,
    // control passes all three tests and reaches the player window.
    if (*sim) {
        so.sceneFile = simFile;
        if (!scenesDir.empty()) {
            so.scenesDir = scenesDir;
        }
        if (!clock.empty()) {
            so.clock = LocalDateTime::parse(clock);
            if (!so.clock) {
                return usageError; // the option's check has said why
            }
        }
        // Read and parsed in full before simulate starts, so a bad line stops the run before frame
        // 0.
        if (!inputFile.empty()) {
            auto text = readText(inputFile);
            if (!text) {
                std::cerr << "nighthush: cannot read " << inputFile << '\n';
                return 1;
            }
            auto parsed = InputScript::parse(*text, inputFile);
            // The string alternative is an error message. It already begins with the file name and
            // line number, so no "nighthush:" goes in front.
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
    // Values match the struct's members by position, so their order must follow its declaration.
    // noRestore is negated because the flag says what to leave out. The dimming, screen and clock
    // settings are assigned by name below.
    DesktopOptions desktop{scenesDir,   fullscreen, maxFrames, std::nullopt,
                           diagnostics, !noRestore, tv};
    desktop.dimAfterMinutes = dimAfter;
    desktop.keepScreenOn = keepScreenOn;
    if (!startClock.empty()) {
        desktop.clock = LocalDateTime::parse(startClock);
        if (!desktop.clock) {
            return usageError; // the option's check has said why
        }
    }
    return runDesktop(desktop);
#else
    // Without the desktop part, the window options still parse, but a run without a command ends
    // here with 1.
    std::cerr << "nighthush: this build has no desktop window; use simulate, validate or export\n";
    return 1;
#endif
}

} // namespace nh
