#include "cli/ExportCommand.h"

#include "platform/audio/DurationParser.h"
#include "platform/audio/SceneExporter.h"

#include <unistd.h>

#include <cmath>
#include <iomanip>

namespace nh {

int exportSound(const ExportOptions& options, std::ostream& err) {
    audio::ParsedDuration duration = audio::DurationParser::parse(options.duration);
    if (!duration.seconds) {
        err << "nighthush: --duration: " << duration.error << '\n';
        return 1;
    }
    audio::ExportRequest request;
    request.scene = options.scene;
    request.seconds = *duration.seconds;
    request.output = options.output;

    // Progress only where a person watches: a terminal on standard error.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    int shown = -1;
    auto progress = [&](double fraction) {
        int percent = static_cast<int>(std::floor(fraction * 100));
        if (terminal && percent != shown) {
            shown = percent;
            err << "\rExporting " << options.scene << " to " << options.output << ": "
                << std::setw(3) << percent << "%" << std::flush;
        }
    };
    audio::ExportResult result = audio::SceneExporter::exportScene(request, progress);
    if (terminal && shown >= 0) {
        err << '\n';
    }
    if (!result.ok) {
        err << "nighthush: " << result.error << '\n';
        return 1;
    }
    return 0;
}

} // namespace nh
