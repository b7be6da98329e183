#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nh::audio {

struct ParsedDuration {
    std::optional<double> seconds; // set on success
    std::string error;             // one line, set on failure
};

// Parses "8h", "90m", "60s", "1h30m", "1h30m15s", "1.5h" or a plain number of seconds ("45").
// Each unit may appear once, in the order h, m, s. Rejects zero, negative, empty, garbage,
// anything shorter than kMinDurationSeconds and anything longer than kMaxDurationHours.
class DurationParser {
public:
    static constexpr double kMinDurationSeconds = 1.0;
    static constexpr double kMaxDurationHours = 24.0;
    static ParsedDuration parse(std::string_view text);
};

} // namespace nh::audio
