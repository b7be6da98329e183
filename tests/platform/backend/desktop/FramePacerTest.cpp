#include "platform/backend/desktop/FramePacer.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace nh {
namespace {

PacerSettings settings() {
    PacerSettings s;
    s.dimAfterSeconds = 60;
    return s;
}

// Runs the pacer as the program loop does, each tick at the time it asked for, and counts the
// frames drawn during [from, to) seconds. `state` sets what a tick sees at a time.
struct PacedLoop {
    FramePacer pacer{settings()};
    double now = 0;
    PacerDecision last;
    int ticks = 0; // during the last framesBetween

    int framesBetween(double from, double to, const std::function<void(PacerInput&)>& state) {
        int frames = 0;
        ticks = 0;
        while (now < to) {
            PacerInput in;
            in.now = now;
            state(in);
            last = pacer.tick(in);
            if (now >= from) {
                ++ticks;
                frames += last.draw ? 1 : 0;
            }
            EXPECT_GT(last.nextTick, now);
            now = last.nextTick;
        }
        return frames;
    }
};

struct Case {
    const char* state;
    std::function<void(PacerInput&)> apply;
    int lowest, highest; // frames per second, after the first ten seconds
};

TEST(FramePacerTest, DrawsAsOftenAsWhatTheWindowShowsNeeds) {
    const auto moving = [](float speed) { return [speed](PacerInput& in) { in.speed = speed; }; };
    const std::vector<Case> cases{
        // The menu is shown for the first twenty seconds after the last input.
        {"menu shown, rain", moving(600), 12, 12},
        {"a slow drift, 15 pixels a second", moving(15), 9, 11},
        {"the sky's day", moving(0.05f), 1, 1},
        {"still scene", moving(0), 0, 0},
        {"hidden window",
         [](PacerInput& in) {
             in.speed = 600;
             in.visible = false;
         },
         0, 0},
        {"sleep screen",
         [](PacerInput& in) {
             in.speed = 600;
             in.changed = true;
             in.sleepScreen = true;
         },
         0, 0},
    };
    for (const Case& c : cases) {
        PacedLoop run;
        run.framesBetween(0, 10, c.apply);
        const int frames = run.framesBetween(10, 15, c.apply);
        EXPECT_GE(frames, c.lowest * 5 - 1) << c.state;
        EXPECT_LE(frames, c.highest * 5 + 1) << c.state;
    }
}

TEST(FramePacerTest, TheMenuFadesAndTheNightDimsWithoutInputAndInputBringsBoth) {
    PacedLoop run;
    const auto lively = [](PacerInput& in) { in.speed = 600; };
    // The highest rate for a second after the input, then the watched rate.
    EXPECT_NEAR(run.framesBetween(0, 1, lively), 30, 1);
    EXPECT_NEAR(run.framesBetween(1, 19, lively), 18 * 12, 2);
    EXPECT_FLOAT_EQ(run.last.uiOpacity, 1.0f);
    // The menu's fade goes at the highest rate, the faded picture at the restful one.
    EXPECT_NEAR(run.framesBetween(20.2, 21.8, lively), 1.6 * 30, 2);
    EXPECT_NEAR(run.framesBetween(25, 30, lively), 5 * 10, 1);
    EXPECT_FLOAT_EQ(run.last.uiOpacity, 0.0f);
    EXPECT_FLOAT_EQ(run.last.brightness, 1.0f);
    // A minute without input at night: near black at the lowest rate.
    EXPECT_LE(run.framesBetween(70, 80, lively), 10 * 1 + 1);
    EXPECT_FLOAT_EQ(run.last.brightness, run.pacer.settings().dimLevel);
    // Any input: drawn at once, full brightness, the menu back.
    PacerInput in;
    in.now = run.now;
    in.input = true;
    in.speed = 600;
    const PacerDecision woken = run.pacer.tick(in);
    EXPECT_TRUE(woken.draw);
    EXPECT_FLOAT_EQ(woken.brightness, 1.0f);
    EXPECT_FLOAT_EQ(woken.uiOpacity, 1.0f);
}

TEST(FramePacerTest, OnceTheMenuHasFadedSlowMotionIsDrawnAtHalfTheRate) {
    struct Motion {
        float speed;
        int shown, faded; // frames in five seconds
    };
    for (const Motion m : {Motion{15, 50, 25}, Motion{600, 60, 50}}) {
        PacedLoop run;
        const auto moving = [&m](PacerInput& in) { in.speed = m.speed; };
        run.framesBetween(0, 10, moving);
        EXPECT_NEAR(run.framesBetween(10, 15, moving), m.shown, 1) << m.speed;
        run.framesBetween(15, 25, moving);
        EXPECT_NEAR(run.framesBetween(25, 30, moving), m.faded, 1) << m.speed;
    }
}

TEST(FramePacerTest, RainWatchedWithoutInputDrawsOnEveryTick) {
    // An undrawn tick between two frames would run the engine and describe the picture for
    // nothing.
    PacedLoop run;
    const auto rain = [](PacerInput& in) { in.speed = 600; };
    run.framesBetween(0, 10, rain);
    EXPECT_EQ(run.framesBetween(10, 15, rain), run.ticks); // the menu shown
    run.framesBetween(15, 25, rain);
    EXPECT_EQ(run.framesBetween(25, 30, rain), run.ticks); // faded
    EXPECT_NEAR(run.ticks, 5 * 10, 1);
}

TEST(FramePacerTest, DaylightIsNeverDimmed) {
    PacedLoop run;
    run.framesBetween(0, 120, [](PacerInput& in) { in.night = false; });
    EXPECT_FLOAT_EQ(run.last.brightness, 1.0f);
}

TEST(FramePacerTest, StillPicturesAreDrawnOnlyWhenSomethingChanges) {
    PacedLoop run;
    run.framesBetween(0, 30, [](PacerInput&) {}); // past the menu's fade
    // One change: one frame, and at once.
    EXPECT_EQ(run.framesBetween(30, 35, [&](PacerInput& in) { in.changed = in.now < 30.01; }), 1);
    // The window system lost the picture: drawn again.
    EXPECT_EQ(run.framesBetween(35, 40, [&](PacerInput& in) { in.exposed = in.now < 35.01; }), 1);
    // A screenshot needs a frame even of a still picture.
    EXPECT_EQ(run.framesBetween(40, 45, [&](PacerInput& in) { in.forced = in.now < 40.01; }), 1);
    // A motion that stops leaves its last step drawn (ending on a tick that moved undrawn).
    const auto slow = [](PacerInput& in) { in.speed = 10; };
    run.framesBetween(45, 46, slow);
    if (run.last.draw) {
        run.framesBetween(run.now, run.now + 0.001, slow);
    }
    ASSERT_FALSE(run.last.draw);
    EXPECT_EQ(run.framesBetween(run.now, 50, [](PacerInput&) {}), 1);
}

TEST(FramePacerTest, HiddenOrSleepingTheEngineStillTicks) {
    for (const auto& state : std::vector<std::function<void(PacerInput&)>>{
             [](PacerInput& in) { in.visible = false; },
             [](PacerInput& in) { in.sleepScreen = true; }}) {
        PacedLoop run;
        run.framesBetween(0, 30, state);
        const double before = run.now;
        int ticks = 0;
        while (run.now < before + 10) {
            PacerInput in;
            in.now = run.now;
            state(in);
            run.now = run.pacer.tick(in).nextTick;
            ++ticks;
        }
        const double rate = PacerSettings{}.restingTickRate;
        EXPECT_GE(ticks, 10 * rate - 1);
        EXPECT_LE(ticks, 10 * rate + 1);
    }
}

TEST(FramePacerTest, TheSleepScreenIsDrawnOnceAndAgainForInputOrExposure) {
    PacedLoop run;
    const auto sleeping = [](PacerInput& in) {
        in.sleepScreen = true;
        in.speed = 600;   // the last fade of the scene behind it
        in.night = false; // by day, so that no dimming starts within the minute
    };
    run.framesBetween(0, 30, [](PacerInput& in) { in.speed = 600; });
    EXPECT_EQ(run.framesBetween(30, 60, sleeping), 1);
    bool exposed = true; // on the first tick only, wherever the ticks fall
    EXPECT_EQ(run.framesBetween(60, 61,
                                [&](PacerInput& in) {
                                    sleeping(in);
                                    in.exposed = std::exchange(exposed, false);
                                }),
              1);
    // Back from a hidden window: drawn again.
    run.framesBetween(61, 62, [&](PacerInput& in) {
        sleeping(in);
        in.visible = false;
    });
    EXPECT_EQ(run.framesBetween(62, 63, sleeping), 1);
}

// The timer usually ends long after the night's picture has dimmed: its screen then keeps the
// room as dark as it was, drawn once at the dimmed level, until a key brings both back; left
// alone again, it dims again after the same time, night after night.
TEST(FramePacerTest, ASleepScreenShownOverTheDimmedPictureStaysDimmedAndDimsAgainAfterAKey) {
    PacedLoop run;
    run.framesBetween(0, 70, [](PacerInput& in) { in.speed = 600; });
    const float dimmed = run.pacer.settings().dimLevel;
    ASSERT_FLOAT_EQ(run.last.brightness, dimmed);
    const auto sleeping = [](PacerInput& in) { in.sleepScreen = true; };
    EXPECT_EQ(run.framesBetween(70, 100, sleeping), 1);
    EXPECT_FLOAT_EQ(run.last.brightness, dimmed);
    PacerInput in;
    in.now = run.now;
    in.input = true;
    in.sleepScreen = true;
    EXPECT_FLOAT_EQ(run.pacer.appearance(in).brightness, 1.0f);
    EXPECT_TRUE(run.pacer.tick(in).draw);
    run.now += 0.1;
    for (double woken = run.now; woken < 400; woken += 100) {
        SCOPED_TRACE(woken);
        run.framesBetween(woken, woken + 30, sleeping); // the key's answer, the menu's fade
        EXPECT_EQ(run.framesBetween(woken + 30, woken + 55, sleeping), 0);
        EXPECT_FLOAT_EQ(run.last.brightness, 1.0f);
        // The fade down is drawn, then the dimmed screen rests.
        EXPECT_GT(run.framesBetween(woken + 55, woken + 70, sleeping), 4);
        EXPECT_EQ(run.framesBetween(woken + 70, woken + 100, sleeping), 0);
        EXPECT_FLOAT_EQ(run.last.brightness, dimmed);
        run.pacer.tick(in = {.now = run.now, .sleepScreen = true, .input = true});
        run.now += 0.1;
    }
}

} // namespace
} // namespace nh
