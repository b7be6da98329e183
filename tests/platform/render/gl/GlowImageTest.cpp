/*
 * Feeds hand-painted RGBA pictures to GlowImage and checks the glow pixels and the rectangles to
 * draw, all in memory and without a window. Most tests start from filled(), add lamps with
 * paint(), call build() and look at single pixels through glowAt(). The cases run from a dark
 * picture through one lamp and a bright band to a wholly bright picture, then to sizes of a few
 * pixels.
 */
#include "platform/render/gl/GlowImage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nh::gl {
namespace {

constexpr glm::ivec2 kSource{160, 90};

std::vector<std::uint8_t> filled(glm::u8vec3 colour) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < kSource.x * kSource.y; ++i) {
        rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, 255});
    }
    return rgba;
}

// The corner "to" is left out of the rectangle. Three bytes are copied per pixel, so the alpha set
// by filled() stays as it was.
void paint(std::vector<std::uint8_t>& rgba, glm::ivec2 from, glm::ivec2 to, glm::u8vec3 colour) {
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            std::copy_n(&colour[0], 3, &rgba[static_cast<std::size_t>(y * kSource.x + x) * 4]);
        }
    }
}

glm::ivec3 glowAt(const GlowImage& glow, int x, int y) {
    const std::uint8_t* p = &glow.pixels()[static_cast<std::size_t>(y * glow.size().x + x) * 4];
    return {p[0], p[1], p[2]};
}

TEST(GlowImage, ADarkPictureGetsNoGlowAndNothingToDraw) {
    // A night scene's sky, ground and dim lamps: all below the threshold.
    std::vector<std::uint8_t> rgba = filled({20, 24, 40});
    paint(rgba, {30, 30}, {60, 50}, {150, 140, 120});
    GlowImage glow;
    glow.build(rgba.data(), kSource, 1.0f);
    EXPECT_EQ(glow.size(), kSource);
    // Colour bytes must be 0 and alpha may be 255, so both values are let through.
    EXPECT_TRUE(std::all_of(glow.pixels().begin(), glow.pixels().end(),
                            [](std::uint8_t v) { return v == 0 || v == 255; }));
    EXPECT_TRUE(glow.rectangles().empty());
}

TEST(GlowImage, ALampGlowsInItsOwnColourFadingWithDistanceAndOnlyRoundIt) {
    std::vector<std::uint8_t> rgba = filled({10, 10, 20});
    paint(rgba, {78, 44}, {82, 48}, {255, 190, 110}); // Centred on 79.5, 45.5
    GlowImage glow;
    glow.build(rgba.data(), kSource, 0.8f);
    EXPECT_EQ(glowAt(glow, 79, 45), glm::ivec3(0)) << "round the lamp, not over it";
    const glm::ivec3 beside = glowAt(glow, 83, 45);
    EXPECT_GT(beside.r, beside.g);
    EXPECT_GT(beside.g, beside.b);
    EXPECT_LE(beside.r, static_cast<int>(255 * 0.8f)); // Never above the lamp times gain
    EXPECT_GT(beside.r, glowAt(glow, 86, 45).r);
    // The lamp covers columns 78 to 81, so 76 and 83 both lie two columns outside it.
    EXPECT_EQ(glowAt(glow, 76, 45), glowAt(glow, 83, 45)); // Symmetric about the lamp
    EXPECT_EQ(glowAt(glow, 78 - GlowImage::kRadius - 1, 45), glm::ivec3(0));
    ASSERT_FALSE(glow.rectangles().empty());
    // Rectangle corners are fractions of the picture, scaled back to pixels below. Two tiles
    // beyond the radius leave room for corners that lie on tile edges rather than at the glow's
    // exact end.
    const float reach = static_cast<float>(GlowImage::kRadius + 2 * GlowImage::kTile);
    for (std::size_t i = 0; i < glow.rectangles().size(); i += 2) {
        EXPECT_NEAR(glow.rectangles()[i] * 160.0f, 79.5f, reach);
        EXPECT_NEAR(glow.rectangles()[i + 1] * 90.0f, 45.5f, reach);
    }
}

TEST(GlowImage, ABrightBandGlowsEvenlyAlongItUpToItsGainInOneRectanglePerRow) {
    std::vector<std::uint8_t> rgba = filled({0, 0, 0});
    paint(rgba, {0, 44}, {160, 47}, {255, 255, 255}); // A thin band: lamps, not a bright sky
    GlowImage glow;
    glow.build(rgba.data(), kSource, 0.5f);
    // The band covers rows 44 to 46, so row 48 is the second one below it. Three rows of 90 are
    // about 3% of the picture.
    const glm::ivec3 below = glowAt(glow, 80, 48);
    EXPECT_GT(below.r, 15);
    EXPECT_LE(below.r, 128);
    // Columns 0 and 159 are the picture's ends: the blur must not darken there for want of
    // neighbours.
    for (const int x : {0, 40, 159}) {
        EXPECT_EQ(glowAt(glow, x, 48), below) << x;
    }
    ASSERT_FALSE(glow.rectangles().empty());
    // A rectangle takes 12 numbers, six corners of x and y for two triangles. Index 0 is the first
    // corner's x and index 10 the last corner's x.
    for (std::size_t i = 0; i < glow.rectangles().size(); i += 12) {
        EXPECT_FLOAT_EQ(glow.rectangles()[i], 0.0f);      // Each row's rectangle spans
        EXPECT_FLOAT_EQ(glow.rectangles()[i + 10], 1.0f); // the whole width
    }
}

TEST(GlowImage, APictureMostlyBrightAsADuskSkyGetsNoGlow) {
    const std::vector<std::uint8_t> rgba = filled({255, 200, 140});
    GlowImage glow;
    glow.build(rgba.data(), kSource, 0.5f);
    EXPECT_FLOAT_EQ(glow.brightShare(), 1.0f);
    EXPECT_TRUE(glow.rectangles().empty());
}

TEST(GlowImage, TinyPicturesOfAMinimisedOrOddWindowStayInsideTheirBuffers) {
    for (const glm::ivec2 size : {glm::ivec2(1, 1), glm::ivec2(3, 2), glm::ivec2(160, 1),
                                  glm::ivec2(1, 90), glm::ivec2(7, 5)}) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x * size.y) * 4, 0);
        std::fill_n(rgba.begin(), 3, 255); // One lamp in a corner
        GlowImage glow;
        glow.build(rgba.data(), size, 1.0f);
        EXPECT_EQ(glow.size(), size);
        EXPECT_EQ(glow.pixels().size(), static_cast<std::size_t>(size.x * size.y) * 4);
        // A picture smaller than a tile must still give corners within it, not at the end of a
        // whole tile.
        for (const float corner : glow.rectangles()) {
            EXPECT_GE(corner, 0.0f);
            EXPECT_LE(corner, 1.0f);
        }
    }
}

} // namespace
} // namespace nh::gl
