#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nh {

// A local date and time of day, with the time of day in 100-nanosecond ticks since midnight.
struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    std::int64_t ticksSinceMidnight = 0;

    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    // "YYYY-MM-DDTHH:MM:SS" (a fraction of seconds may follow); nothing for a malformed string.
    static std::optional<LocalDateTime> parse(std::string_view text);
    static LocalDateTime fromTicks(int year, int month, int day, std::int64_t ticks);
    // This moment plus a number of seconds, across midnight and month ends.
    LocalDateTime plusSeconds(double seconds) const;
};

// The device's local date and time: the real clock, or a fixed start that advances with game
// time (the simulator's --clock).
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual LocalDateTime now(double gameTime) const = 0;
};

class SystemClock final : public DeviceClock {
public:
    LocalDateTime now(double gameTime) const override;
};

class FixedClock final : public DeviceClock {
public:
    explicit FixedClock(LocalDateTime start) : start_(start) {}
    LocalDateTime now(double gameTime) const override { return start_.plusSeconds(gameTime); }

private:
    LocalDateTime start_;
};

} // namespace nh
