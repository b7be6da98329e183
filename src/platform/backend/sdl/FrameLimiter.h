#pragma once

#include <chrono>
#include <optional>

namespace nh::sdl {

// Paces frames where the display gives no vsync (a virtual X server, some drivers): sleeps
// away what is left of each frame's period. A late frame is not made up by running later
// frames early; the schedule starts again from now.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameLimiter(double framesPerSecond = 60.0);

    // When the frame after the one just finished at `now` may start.
    Clock::time_point nextDeadline(Clock::time_point now);
    void waitForNextFrame(); // Sleeps until nextDeadline(now)

    Clock::duration period() const { return period_; }
    // A new pace from the next frame on.
    void setFramesPerSecond(double framesPerSecond);

private:
    Clock::duration period_;
    std::optional<Clock::time_point> deadline_;
};

} // namespace nh::sdl
