#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace nh::gl {

// The glow round a picture's brightest parts, worked out on the CPU from a small copy of it:
// what is brighter than a threshold (with a soft knee, so a lamp brightening does not pop),
// blurred wide, less itself (the glow lies round a lamp, not over it), scaled by a gain; and
// the rectangles of the picture it reaches, so that adding it back shades those pixels alone.
// A dark picture has no glow and no rectangles.
class GlowImage {
public:
    static constexpr float kThreshold = 0.62f; // Brightest channel, 0..1, where glow starts
    static constexpr float kKnee = 0.25f;      // Above the threshold, where it is full
    static constexpr int kRadius = 5;          // Texels blurred each way
    static constexpr int kTile = 2;            // Texels along a rectangle's side
    // Taken off the scaled glow, so that its faint wide tail (a level or two, invisible) ends
    // smoothly and the tiles it would reach are not drawn.
    static constexpr float kFloor = 3.0f / 255.0f;
    // Lamps, windows, a fire and the moon are small: where more of the picture than this is
    // above the threshold (a bright dusk sky, snow), the glow fades out between the two shares,
    // since it would only haze the picture and cost a large part of it in added pixels.
    static constexpr float kBusyFrom = 0.05f;
    static constexpr float kBusyTo = 0.10f;

    GlowImage();

    // rgba: rows of a size-pixel RGBA8 image; the glow has its size.
    void build(const std::uint8_t* rgba, glm::ivec2 size, float gain);

    glm::ivec2 size() const { return size_; }
    float brightShare() const { return brightShare_; }                  // Of the last picture, 0..1
    const std::vector<std::uint8_t>& pixels() const { return pixels_; } // RGBA8, alpha 255
    // Two triangles per rectangle, x and y per vertex, in 0..1 of the picture; runs of
    // neighbouring tiles along a row are one rectangle.
    const std::vector<float>& rectangles() const { return rectangles_; }

private:
    void blurRows(std::size_t plane);
    void blurColumns(std::size_t plane);
    bool nearLitRow(int y) const; // Within kRadius rows of one
    bool tileLit(int tileX, int tileY) const;
    void addRectangle(int fromTile, int toTile, int tileY);

    std::array<float, 2 * kRadius + 1> weights_{};
    glm::ivec2 size_{0};
    float brightShare_ = 0.0f;
    int paddedWidth_ = 0;
    std::vector<float> bright_;          // Three planes of rows padded by kRadius each side
    std::vector<std::uint8_t> rowLit_;   // Per row: anything above the threshold
    std::vector<std::uint8_t> glowRows_; // Per row of pixels_: any glow
    std::vector<float> across_;          // Three planes blurred along the rows
    std::vector<float> blurred_;         // And then down the columns
    std::vector<std::uint8_t> pixels_;
    std::vector<float> rectangles_;
};

} // namespace nh::gl
