/*
 * Turns a duration text into seconds in one pass from left to right. Number and unit pairs are
 * taken off the front and added to a total, and the limits are checked on the sum, not on each
 * part. Every rejection goes through one helper, which quotes the caller's untrimmed text.
 */
#include "platform/audio/DurationParser.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace nh::audio {

namespace {

ParsedDuration failure(std::string_view text, std::string_view reason) {
    // A long text is cut short: the message stays one readable line.
    constexpr std::size_t longest = 40;
    std::string shown(text.substr(0, longest));
    if (text.size() > longest) {
        // A cut text stays at 40 characters: the first 37 and three dots.
        shown.replace(longest - 3, 3, "...");
    }
    return {.seconds = std::nullopt,
            .error = "invalid duration '" + shown + "': " + std::string(reason) +
                     " (examples: 8h, 90m, 1h30m, 45)"};
}

// The rank serves twice: as the position in the required order h, m, s and as the index into
// kUnitSeconds.
int unitRank(char unit) {
    switch (unit) {
    case 'h':
        return 0;
    case 'm':
        return 1;
    case 's':
        return 2;
    default:
        return -1;
    }
}

constexpr double kUnitSeconds[] = {3600.0, 60.0, 1.0};

} // namespace

ParsedDuration DurationParser::parse(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) {
        rest.remove_suffix(1);
    }
    if (rest.empty()) {
        return failure(text, "it is empty");
    }
    if (rest.front() == '-') {
        return failure(text, "it is negative");
    }
    double total = 0.0;
    int lastRank = -1;
    while (!rest.empty()) {
        std::size_t digits = 0;
        while (
            digits < rest.size() &&
            (std::isdigit(static_cast<unsigned char>(rest[digits])) != 0 || rest[digits] == '.')) {
            ++digits;
        }
        // Also reached by a sign or an inner space: "1h 30m" stops here at the space.
        if (digits == 0) {
            return failure(text, "expected a number");
        }
        double value = 0.0;
        const auto [end, status] = std::from_chars(rest.data(), rest.data() + digits, value);
        if (status == std::errc::result_out_of_range && end == rest.data() + digits) {
            return failure(text, "it is longer than 24 hours");
        }
        // The end check catches a second decimal point: for "1.2.3" the conversion stops after
        // "1.2".
        if (status != std::errc() || end != rest.data() + digits || !std::isfinite(value)) {
            return failure(text, "expected a number");
        }
        rest.remove_prefix(digits);
        int rank = 2; // a bare number counts seconds
        if (!rest.empty()) {
            rank =
                unitRank(static_cast<char>(std::tolower(static_cast<unsigned char>(rest.front()))));
            if (rank < 0) {
                return failure(text, "unknown unit (use h, m or s)");
            }
            rest.remove_prefix(1);
        } else if (lastRank >= 0) {
            // A bare number is accepted only when it is the whole text, so "1h30" is refused.
            return failure(text, "a unit is missing after the last number");
        }
        // An equal rank is a repeated unit, a smaller one is out of order: in "30m1h" rank 0
        // follows rank 1.
        if (rank <= lastRank) {
            return failure(text, "units must appear once each, in the order h, m, s");
        }
        lastRank = rank;
        // "1h30m" adds 1 * 3600 and then 30 * 60, giving 5400.
        total += value * kUnitSeconds[rank];
    }
    if (total <= 0.0) {
        return failure(text, "it must be longer than zero");
    }
    if (total < kMinDurationSeconds) {
        return failure(text, "it must be at least one second");
    }
    if (total > kMaxDurationHours * 3600.0) {
        return failure(text, "it is longer than 24 hours");
    }
    return {.seconds = total, .error = {}};
}

} // namespace nh::audio
