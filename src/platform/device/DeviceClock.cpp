/*
 * Turns text, tick counts and the system clock into local dates with a time of day. Parsing,
 * adding seconds and reading the clock each reduce their input to a date plus ticks since
 * midnight. They then share fromTicks(), which carries whole days into the date and derives hour,
 * minute and second, so these fields agree with the ticks.
 */
#include "platform/device/DeviceClock.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace nh {
namespace {

bool readInt(std::string_view text, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > text.size()) {
        return false;
    }
    auto first = text.data() + pos;
    for (std::size_t i = 0; i < len; ++i) {
        if (first[i] < '0' || first[i] > '9') {
            return false; // no signs: "-1" is no hour
        }
    }
    auto [ptr, ec] = std::from_chars(first, first + len, out);
    return ec == std::errc{} && ptr == first + len;
}

// The month must be 1 to 12, as it indexes the table. February has 28 days in 1900 but 29 in 2000.
int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

std::optional<LocalDateTime> LocalDateTime::parse(std::string_view t) {
    int y, mo, d, h, mi, s;
    if (t.size() < 19 || t[4] != '-' || t[7] != '-' || (t[10] != 'T' && t[10] != ' ') ||
        t[13] != ':' || t[16] != ':' || !readInt(t, 0, 4, y) || !readInt(t, 5, 2, mo) ||
        !readInt(t, 8, 2, d) || !readInt(t, 11, 2, h) || !readInt(t, 14, 2, mi) ||
        !readInt(t, 17, 2, s)) {
        return std::nullopt;
    }
    // The month is tested before daysInMonth() uses it as an index.
    if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (t.size() > 19) {
        if (t[19] != '.' || t.size() == 20) {
            return std::nullopt;
        }
        // Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
        // 2,500,000 ticks. From the eighth digit on scale is 0, so further digits are checked but
        // add nothing.
        std::int64_t scale = ticksPerSecond;
        for (char c : t.substr(20)) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            scale /= 10;
            fraction += (c - '0') * scale;
        }
    }
    std::int64_t ticks = ((h * 60 + mi) * 60 + s) * ticksPerSecond + fraction;
    return fromTicks(y, mo, d, ticks);
}

LocalDateTime LocalDateTime::fromTicks(int year, int month, int day, std::int64_t ticks) {
    constexpr std::int64_t ticksPerDay = 86400 * ticksPerSecond;
    while (ticks >= ticksPerDay) {
        ticks -= ticksPerDay;
        if (++day > daysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    while (ticks < 0) {
        ticks += ticksPerDay;
        if (--day < 1) {
            if (--month < 1) {
                month = 12;
                --year;
            }
            // Looked up after month and year have stepped back: one second before 1 March 2024
            // 00:00:00 is 29 February 23:59:59.
            day = daysInMonth(year, month);
        }
    }
    LocalDateTime r;
    r.year = year;
    r.month = month;
    r.day = day;
    r.ticksSinceMidnight = ticks;
    std::int64_t secs = ticks / ticksPerSecond;
    r.hour = static_cast<int>(secs / 3600);
    r.minute = static_cast<int>(secs / 60 % 60);
    r.second = static_cast<int>(secs % 60);
    return r;
}

// Rounds to the nearest tick; negative seconds go back in time. 31 December 23:59:59 plus 2
// seconds is 86,401 seconds, which becomes 1 January 00:00:01.
LocalDateTime LocalDateTime::plusSeconds(double seconds) const {
    auto delta = static_cast<std::int64_t>(std::llround(seconds * ticksPerSecond));
    return fromTicks(year, month, day, ticksSinceMidnight + delta);
}

LocalDateTime SystemClock::now(double) const {
    using namespace std::chrono;
    // Seconds and fraction both come from this one reading, so they belong to the same moment.
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto sub = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000;
    if (sub < 0) {
        sub += 1'000'000'000;
    }
    std::int64_t ticks =
        ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * LocalDateTime::ticksPerSecond +
        sub / 100;
    return LocalDateTime::fromTicks(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, ticks);
}

} // namespace nh
