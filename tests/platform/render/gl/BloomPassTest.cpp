#include "platform/render/gl/BloomPass.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/WindowedTest.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace nh::gl {
namespace {

constexpr glm::ivec2 kSize{640, 360};

// A picture in an off-screen image, painted with clears, glowed and read back.
class BloomPassTest : public WindowedTest<320, 180> {
protected:
    void SetUp() override {
        WindowedTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(picture.bind(kSize));
    }

    // glClear ignores the viewport but obeys the scissor box, which is what limits the colour to a
    // rectangle. The test is switched off again so that it can't clip the pass's own drawing.
    void paint(glm::ivec2 from, glm::ivec2 size, glm::vec3 colour) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(from.x, from.y, size.x, size.y);
        glClearColor(colour.r, colour.g, colour.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    // Binds the image for reading only, which leaves the draw binding that paint() needs
    // untouched. Rows come bottom first, as OpenGL stores them.
    std::vector<std::uint8_t> read() {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize.x * kSize.y) * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer());
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }
    static int red(const std::vector<std::uint8_t>& rgba, int x, int y) {
        return rgba[static_cast<std::size_t>(y * kSize.x + x) * 4];
    }
    void glow() {
        // The glow follows the picture by one frame: the first call only copies it.
        const std::vector<std::uint8_t> before = read();
        bloom.draw(picture.framebuffer(), GL_COLOR_ATTACHMENT0, kSize, 0.6f);
        EXPECT_EQ(read(), before);
        bloom.draw(picture.framebuffer(), GL_COLOR_ATTACHMENT0, kSize, 0.6f);
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), picture.framebuffer()) << "left bound to draw on";
    }

    RenderTarget picture{false};
    BloomPass bloom;
};

TEST_F(BloomPassTest, ALampGlowsWhereItIsAndNowhereElse) {
    const glm::vec3 night(0.05f, 0.06f, 0.12f);
    paint({0, 0}, kSize, night);
    paint({100, 250}, {16, 16}, {1.0f, 0.8f, 0.5f}); // Low left in GL's rows: up the picture
    const std::vector<std::uint8_t> before = read();
    glow();
    const std::vector<std::uint8_t> after = read();
    // The lamp covers columns 100 to 115, so column 122 lies seven pixels past its last one.
    EXPECT_GT(red(after, 108 + 14, 258), red(before, 108 + 14, 258) + 5) << "beside the lamp";
    EXPECT_GT(red(after, 108, 258 - 14), red(before, 108, 258 - 14) + 5) << "below it";
    for (const glm::ivec2 far : {glm::ivec2(500, 258), glm::ivec2(108, 60), glm::ivec2(500, 60)}) {
        EXPECT_EQ(red(after, far.x, far.y), red(before, far.x, far.y)) << far.x << ", " << far.y;
    }
}

TEST_F(BloomPassTest, ADarkPictureIsLeftAsItWasUntilALampIsLit) {
    const glm::vec3 night(0.05f, 0.06f, 0.12f);
    paint({0, 0}, kSize, night);
    paint({400, 200}, {60, 40}, {0.5f, 0.45f, 0.4f}); // A dim lit wall: below the threshold
    const std::vector<std::uint8_t> before = read();
    glow();
    EXPECT_EQ(read(), before);
    // Looked at less often while dark, but not lost sight of.
    paint({300, 100}, {16, 16}, {1.0f, 0.9f, 0.7f});
    const glm::ivec2 above(308, 100 + 16 + 6);
    const int dark = red(read(), above.x, above.y);
    for (int frame = 0; frame <= BloomPass::kIdleCopyInterval + 1; ++frame) {
        // The strip above the lamp is wiped before each draw, so the glow of successive frames
        // can't add up and the final reading shows one frame's worth.
        paint({300, 116}, {16, 16}, night); // The next frame's picture, without the glow
        bloom.draw(picture.framebuffer(), GL_COLOR_ATTACHMENT0, kSize, 0.6f);
    }
    EXPECT_GT(red(read(), above.x, above.y), dark + 5);
}

TEST_F(BloomPassTest, AStillLampGlowsOnEveryFrameThoughItIsLookedAtLessOften) {
    const glm::vec3 night(0.05f, 0.06f, 0.12f);
    const auto frame = [&] { // The scene drawn afresh, then its glow added
        paint({0, 0}, kSize, night);
        paint({100, 250}, {16, 16}, {1.0f, 0.8f, 0.5f});
        bloom.draw(picture.framebuffer(), GL_COLOR_ATTACHMENT0, kSize, 0.6f);
        return red(read(), 108 + 14, 258);
    };
    frame();
    const int lit = frame();
    EXPECT_GT(lit, 20);
    for (int i = 0; i < 4 * BloomPass::kSteadyCopyInterval; ++i) {
        EXPECT_NEAR(frame(), lit, BloomPass::kSteadyLevels) << "frame " << i;
    }
}

TEST_F(BloomPassTest, TheGlowReadsTheSceneNotItselfAndLetsGoOfAPutOutLampSoon) {
    const glm::vec3 night(0.05f, 0.06f, 0.12f);
    const glm::ivec2 beside(108 + 14, 258);
    // Each frame's scene is drawn afresh, without the glow the last one was given, and between
    // two frames the picture itself is read as a texture (scaled up to the window).
    const auto frame = [&](bool lampLit) {
        paint({0, 0}, kSize, night);
        if (lampLit) {
            paint({100, 250}, {16, 16}, {1.0f, 0.8f, 0.5f});
        }
        bloom.draw(picture.framebuffer(), GL_COLOR_ATTACHMENT0, kSize, 0.6f);
        const int level = red(read(), beside.x, beside.y);
        picture.bindTexture(0);
        return level;
    };
    paint({0, 0}, kSize, night);
    const int dark = red(read(), beside.x, beside.y);
    EXPECT_EQ(frame(true), dark) << "the first frame is only looked at";
    const int glowing = frame(true);
    EXPECT_GT(glowing, dark + 5);
    for (int i = 0; i < 2 * BloomPass::kSteadyCopyInterval; ++i) {
        EXPECT_NEAR(frame(true), glowing, BloomPass::kSteadyLevels)
            << "frame " << i << ": the same glow on every frame";
    }
    int lingering = 0;
    while (frame(false) != dark && lingering <= BloomPass::kSteadyCopyInterval) {
        ++lingering;
    }
    EXPECT_LE(lingering, BloomPass::kSteadyCopyInterval);
}

} // namespace
} // namespace nh::gl
