#include "platform/backend/sdl/FrameLimiter.h"

#include <gtest/gtest.h>

namespace nh::sdl {
namespace {

using namespace std::chrono_literals;

TEST(FrameLimiter, DeadlinesFollowAFixedScheduleThatDoesNotDrift) {
    FrameLimiter limiter(50.0);
    const auto start = FrameLimiter::Clock::time_point{} + 1s;
    EXPECT_EQ(limiter.nextDeadline(start), start + 20ms);
    // A frame that finished early or a little late still aims at the next slot.
    EXPECT_EQ(limiter.nextDeadline(start + 5ms), start + 40ms);
    EXPECT_EQ(limiter.nextDeadline(start + 41ms), start + 60ms);
}

TEST(FrameLimiter, ALateFrameRestartsTheScheduleInsteadOfRushingToCatchUp) {
    FrameLimiter limiter(50.0);
    const auto start = FrameLimiter::Clock::time_point{} + 1s;
    limiter.nextDeadline(start);
    const auto stalled = start + 500ms;
    EXPECT_EQ(limiter.nextDeadline(stalled), stalled);
    EXPECT_EQ(limiter.nextDeadline(stalled + 1ms), stalled + 20ms);
}

} // namespace
} // namespace nh::sdl
