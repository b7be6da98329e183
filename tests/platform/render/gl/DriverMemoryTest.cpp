/*
 * Checks when the driver's shader compiler is released and that programs work on both sides of
 * that moment. Each test opens its own small window, makes a program and then reports frames to
 * DriverMemory until the compiler should be gone, by frame count in one test and by elapsed time
 * in the other. The window is declared before the programs, so they are destroyed while its
 * context still exists.
 */
#include "platform/render/gl/DriverMemory.h"
#include "platform/backend/sdl/Window.h"
#include "platform/render/gl/GlProgram.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace nh::gl {
namespace {

// Makes its corners from the vertex number, with no buffer: 0, 1 and 2 give (0,0), (2,0) and
// (0,2), which become (-1,-1), (3,-1) and (-1,3), a triangle that covers the whole window.
constexpr const char* vertexSource = R"(#version 330 core
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentSource = R"(#version 330 core
uniform vec3 colour;
out vec4 result;
void main() {
    result = vec4(colour, 1.0);
})";

// The centre pixel after a full-window triangle drawn with the program.
std::array<unsigned char, 4> drawCentre(GlProgram& program, int width, int height) {
    // The core profile refuses to draw without a bound vertex array, even though this shader reads
    // no attributes.
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glViewport(0, 0, width, height);
    program.use();
    glUniform3f(program.uniform("colour"), 0.0f, 1.0f, 0.0f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    std::array<unsigned char, 4> pixel{};
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    glDeleteVertexArrays(1, &vertexArray);
    return pixel;
}

TEST(DriverMemory, ProgramsAreStillMadeAfterTheDriverLetsItsCompilerGo) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
    }
    sdl::Window window(sdl::WindowSettings{"NightHush", 64, 64, false, 60.0});
    const sdl::WindowMetrics metrics = window.metrics();
    GlProgram first(vertexSource, fragmentSource);
    for (int frame = 0; frame < DriverMemory::kIdleFrames; ++frame) {
        DriverMemory::frameDrawn();
    }
    EXPECT_FALSE(DriverMemory::compilerHeld());
    // Made once the compiler has been let go: the driver builds it again.
    GlProgram later(vertexSource, fragmentSource);
    // The earlier program is drawn too, since letting the compiler go must not harm programs
    // already linked.
    for (GlProgram* program : {&first, &later}) {
        const auto pixel = drawCentre(*program, metrics.widthPixels, metrics.heightPixels);
        EXPECT_EQ(pixel[0], 0);
        EXPECT_EQ(pixel[1], 255);
        EXPECT_EQ(pixel[2], 0);
    }
}

TEST(DriverMemory, ASlowOrStillSceneLetsTheCompilerGoAfterAWhile) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
    }
    sdl::Window window(sdl::WindowSettings{"NightHush", 64, 64, false, 60.0});
    GlProgram program(vertexSource, fragmentSource);
    for (int frame = 0; frame < DriverMemory::kFramesBeforeIdleTime; ++frame) {
        DriverMemory::frameDrawn();
    }
    EXPECT_TRUE(DriverMemory::compilerHeld()) << "a burst of programs may still be coming";
    std::this_thread::sleep_for(DriverMemory::kIdleTime);
    // Reported after the sleep, so that DriverMemory is called once the idle time has passed.
    DriverMemory::frameSkipped(); // Nothing moves: no frame is drawn, time passes
    EXPECT_FALSE(DriverMemory::compilerHeld());
}

} // namespace
} // namespace nh::gl
