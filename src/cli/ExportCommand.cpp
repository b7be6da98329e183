/*
 * Turns the text options into an export request, runs it, and reports the outcome as a line on
 * `err` and an exit code. The duration is parsed first, so a bad one returns before signal
 * handling changes or the exporter starts. The signal watch then stays alive until the function
 * returns, covering the whole export.
 */
#include "cli/ExportCommand.h"

#include "platform/audio/DurationParser.h"
#include "platform/audio/SceneExporter.h"
#include "platform/process/SignalWatch.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iomanip>

namespace nh {
namespace {

constexpr int usageError = 2;

// "8 h", "1 h 30 min", "90 s", "2.5 s".
std::string lengthWords(double seconds) {
    const auto whole = static_cast<long long>(std::floor(seconds));
    const double fraction = seconds - static_cast<double>(whole);
    std::string out;
    auto part = [&](long long value, const char* unit) {
        if (value > 0) {
            out += (out.empty() ? "" : " ") + std::to_string(value) + " " + unit;
        }
    };
    part(whole / 3600, "h");
    // Minutes left after whole hours: 5400 s is 90 minutes, and 90 % 60 gives 30, so the text is
    // "1 h 30 min". Parts that are zero are left out.
    part(whole / 60 % 60, "min");
    // Fractions show only below a minute: 2.5 gives "2.5 s", but 90.5 gives "1 min 30 s".
    if (fraction > 1e-6 && whole < 60) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3g s", seconds);
        return text;
    }
    part(whole % 60, "s");
    return out;
}

// "812 kB", "1.2 GB": decimal units, as file managers show them.
std::string sizeWords(std::uintmax_t bytes) {
    constexpr const char* units[] = {"bytes", "kB", "MB", "GB", "TB"};
    auto value = static_cast<double>(bytes);
    int unit = 0;
    // The limit of 4 keeps the index inside units, so huge sizes stay in TB. 812345 bytes become
    // 812.345 and print as "812 kB"; below 100 one decimal is kept.
    while (value >= 1000 && unit < 4) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, unit == 0 || value >= 100 ? "%.0f %s" : "%.1f %s", value,
                  units[unit]);
    return text;
}

} // namespace

int exportSound(const ExportOptions& options, std::ostream& err) {
    audio::ParsedDuration duration = audio::DurationParser::parse(options.duration);
    if (!duration.seconds) {
        err << "nighthush: --duration: " << duration.error << '\n';
        return usageError;
    }
    // A signal cancels the export (a second one ends it at once); a file-size limit fails it.
    SignalWatch signals(SignalWatch::Repeat::Ends, SignalWatch::FileSizeLimit::FailsWrites);
    audio::ExportRequest request;
    request.scene = options.scene;
    request.seconds = *duration.seconds;
    request.output = options.output;
    request.quality = options.quality;
    request.cancel = SignalWatch::flag();

    // Progress only where a person watches: a terminal on standard error.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    // -1 differs from any real percentage, so 0% is drawn too, and it later tells whether a
    // progress line was drawn at all.
    int shown = -1;
    auto progress = [&](double fraction) {
        int percent = static_cast<int>(std::floor(fraction * 100));
        // Redraws only when the whole percent changes: 0.421 and 0.429 both give 42. The carriage
        // return overwrites the same line.
        if (terminal && percent != shown) {
            shown = percent;
            err << "\rExporting " << options.scene << " to " << options.output << ": "
                << std::setw(3) << percent << "%" << std::flush;
        }
    };
    audio::ExportResult result = audio::SceneExporter::exportScene(request, progress);
    // Ends the progress line, so that the closing message starts on its own.
    if (terminal && shown >= 0) {
        err << '\n';
    }
    using Outcome = audio::ExportResult::Outcome;
    switch (result.outcome) {
    case Outcome::Written:
        err << "Wrote " << options.output << ": "
            << lengthWords(static_cast<double>(result.frames) / request.sampleRate) << " of sound, "
            << sizeWords(result.fileBytes) << '\n';
        return 0;
    case Outcome::Refused:
        err << "nighthush: " << result.error << '\n';
        return usageError;
    case Outcome::Failed:
        err << "nighthush: " << result.error << '\n';
        return 1;
    case Outcome::Cancelled:
        err << "nighthush: " << result.error << '\n';
        // The shell convention for a run ended by a signal: SIGINT, number 2, gives 130.
        return 128 + result.signal;
    }
    return 1;
}

} // namespace nh
