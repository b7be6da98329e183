/*
 * Checks when idle shader programs are released and that a released slot can be filled again.
 * Frames are counted without drawing and the sweep is given a time in the future, so no test has
 * to wait. The sweep covers the slots alive at that moment and returns how many programs it
 * released.
 */
#include "platform/render/gl/ProgramSlot.h"
#include "platform/render/gl/DriverMemory.h"
#include "platform/render/gl/WindowedTest.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace nh::gl {
namespace {

using Clock = std::chrono::steady_clock;

// One triangle covers the whole view without a vertex buffer: vertex numbers 0, 1 and 2 give (-1,
// -1), (3, -1) and (-1, 3).
constexpr const char* vertexSource = R"(#version 330 core
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentSource = R"(#version 330 core
out vec4 result;
void main() {
    result = vec4(0.0, 1.0, 0.0, 1.0);
})";

void drawFrames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        DriverMemory::frameDrawn();
    }
}

class ProgramSlotTest : public WindowedTest<64, 64> {
protected:
};

// A program goes only when the frames and the time since it was drawn with are both past the
// limit: a slow scene draws few frames in a long time, a fast one many in a short time.
TEST_F(ProgramSlotTest, LetsAProgramGoOnceFramesAndTimeHavePassedWithoutIt) {
    struct Case {
        std::uint64_t frames;
        std::chrono::seconds later;
        bool released;
    };
    // Just past both limits, then one frame short with ample time, then one second short with
    // ample frames.
    const Case cases[] = {
        {ProgramSlot::kIdleFrames, ProgramSlot::kIdleTime + std::chrono::seconds(1), true},
        {ProgramSlot::kIdleFrames - 1, ProgramSlot::kIdleTime * 10, false},
        {ProgramSlot::kIdleFrames * 10, ProgramSlot::kIdleTime - std::chrono::seconds(1), false},
    };
    for (const Case& c : cases) {
        // Made afresh for each case, so that a program one case keeps is gone before the next case
        // counts its releases.
        ProgramSlot slot;
        slot.make(vertexSource, fragmentSource);
        slot.markUsed();
        drawFrames(c.frames);
        EXPECT_EQ(ProgramSlot::releaseIdle(Clock::now() + c.later), c.released ? 1 : 0)
            << c.frames << " frames, " << c.later.count() << " s";
        EXPECT_EQ(slot.held(), !c.released);
    }
}

TEST_F(ProgramSlotTest, AProgramDrawnWithInTheLastFrameStays) {
    ProgramSlot stale;
    ProgramSlot drawn;
    stale.make(vertexSource, fragmentSource);
    drawn.make(vertexSource, fragmentSource);
    drawFrames(ProgramSlot::kIdleFrames);
    // Marked after the frames have been counted, so the frame count alone keeps it: the sweep's
    // time is past the limit for both slots.
    drawn.markUsed();
    const auto muchLater = Clock::now() + ProgramSlot::kIdleTime * 2;
    EXPECT_EQ(ProgramSlot::releaseIdle(muchLater), 1);
    EXPECT_FALSE(stale.held());
    EXPECT_TRUE(drawn.held());
}

TEST_F(ProgramSlotTest, ASlotLetGoIsMadeAgainAndDraws) {
    ProgramSlot slot;
    {
        ProgramSlot gone; // A pass destroyed before the sweep leaves it nothing to visit
        gone.make(vertexSource, fragmentSource);
    }
    slot.make(vertexSource, fragmentSource);
    drawFrames(ProgramSlot::kIdleFrames);
    // One, not two: the destroyed slot's program must not be counted. The redraw below proves
    // something only if this release took place.
    ASSERT_EQ(ProgramSlot::releaseIdle(Clock::now() + ProgramSlot::kIdleTime * 2), 1);
    slot.make(vertexSource, fragmentSource).use();
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    // A core profile draws nothing without a bound vertex array, even when the shader reads no
    // attributes.
    glBindVertexArray(vertexArray);
    glViewport(0, 0, 64, 64);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    unsigned char pixel[4] = {};
    glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glDeleteVertexArrays(1, &vertexArray);
    EXPECT_EQ(pixel[1], 255);
    // Full green alone would also pass on a white pixel; zero red rules that out.
    EXPECT_EQ(pixel[0], 0);
}

} // namespace
} // namespace nh::gl
