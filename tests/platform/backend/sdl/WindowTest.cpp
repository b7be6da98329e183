#include "platform/backend/sdl/Window.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace nh::sdl {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

void pushWheelTurn() {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    SDL_PushEvent(&event);
}

// The loop's wait between ticks: an event (a key on a hidden window) ends a long wait and is
// pumped by the frame it woke, and events coming in fast (pointer motion) wake the loop no
// sooner than the shortest wait after the last one.
TEST(Window, AnEventEndsALongWaitButNoSoonerThanTheShortestWait) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
    }
    Window window(WindowSettings{"NightHush", 320, 180, false, 60.0});
    window.pumpEvents();

    std::thread knock([] {
        std::this_thread::sleep_for(100ms);
        pushWheelTurn();
    });
    const auto start = Clock::now();
    window.waitUntil(start + 30s);
    const auto woken = Clock::now();
    EXPECT_LT(woken - start, 20s) << "the event did not end the wait";
    // The event is left in the queue, so the next wait ends at once, but not before the
    // shortest wait has passed (measured straight away: a busy machine may be slow to pump).
    window.waitUntil(Clock::now() + 30s);
    EXPECT_GE(Clock::now() - woken, Window::shortestWait - 3ms);
    EXPECT_LT(Clock::now() - woken, 20s);
    knock.join();
    EXPECT_TRUE(window.pumpEvents().anyPress) << "the event that ended the wait was not pumped";
}

} // namespace
} // namespace nh::sdl
