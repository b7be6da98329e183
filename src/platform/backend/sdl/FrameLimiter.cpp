/*
 * Turns a frame rate into a period and sleeps until a deadline kept one period after the last, so
 * small oversleeps do not add up.
 */
#include "platform/backend/sdl/FrameLimiter.h"

#include <algorithm>
#include <thread>

namespace nh::sdl {

// Rates below 1 count as 1, which also avoids dividing by zero.
FrameLimiter::FrameLimiter(double framesPerSecond)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1.0)))) {}

FrameLimiter::Clock::time_point FrameLimiter::nextDeadline(Clock::time_point now) {
    deadline_ = deadline_ ? *deadline_ + period_ : now + period_;
    // With a 16 ms period and a last deadline at 100 ms, finishing at 110 gives 116; finishing at
    // 130 gives 130, so no sleep.
    if (*deadline_ < now) {
        deadline_ = now;
    }
    return *deadline_;
}

void FrameLimiter::setFramesPerSecond(double framesPerSecond) {
    period_ = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1.0)));
}

void FrameLimiter::waitForNextFrame() {
    std::this_thread::sleep_until(nextDeadline(Clock::now()));
}

} // namespace nh::sdl
