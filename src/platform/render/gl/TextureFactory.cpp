/*
 * Computes small RGBA textures on the CPU from formulas. The requested kind selects a pattern
 * function and an image size, and one of two loops samples that function at each pixel. Shapes are
 * sampled over -1..1 and stored as alpha on white; tiling patterns are sampled over 0..1 and
 * stored as opaque grey. The pattern functions keep no state, so a kind gives the same pixels on
 * each call.
 */
#include "platform/render/gl/TextureFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

namespace nh::gl {
namespace {

// A smoothstep of 1 - r: 1 at the centre, 0.5 at r = 0.5, 0 from r = 1 outwards. Its slope is zero
// at both ends, so neither a peak nor a rim shows.
float softDisc(float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    const float falloff = std::clamp(1.0f - r, 0.0f, 1.0f);
    return falloff * falloff * (3.0f - 2.0f * falloff);
}

float streak(float x, float y) {
    const float across = std::clamp(1.0f - std::abs(x) / 0.12f, 0.0f, 1.0f);
    const float along = std::clamp(1.0f - std::abs(y), 0.0f, 1.0f);
    // The square root keeps the streak bright towards its tips: at |y| = 0.75 it is still 0.5, not
    // 0.25.
    return across * std::sqrt(along);
}

float flake(float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    const float angle = std::atan2(y, x);
    // |cos 3a| peaks six times a turn, and the sixth power narrows the peaks into arms. The body
    // then reaches r = 0.95 along an arm but 0.45 between two.
    const float arms = std::pow(std::abs(std::cos(angle * 3.0f)), 6.0f);
    const float body = std::clamp(1.0f - r / (0.45f + 0.5f * arms), 0.0f, 1.0f);
    return std::min(1.0f, body * 1.6f) * softDisc(x * 0.8f, y * 0.8f);
}

float leaf(float x, float y) {
    // A pointed oval along y; the midrib is a slightly darker line, kept in alpha.
    const float halfWidth = 0.55f * (1.0f - y * y);
    const float inside = std::clamp((halfWidth - std::abs(x)) / 0.08f, 0.0f, 1.0f);
    const float rib = std::abs(x) < 0.04f ? 0.75f : 1.0f;
    return inside * rib * (std::abs(y) < 0.96f ? 1.0f : 0.0f);
}

float ring(float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    const float band = std::clamp(1.0f - std::abs(r - 0.8f) / 0.12f, 0.0f, 1.0f);
    // The larger of the two, not their sum, so the faint inner glow never brightens the band,
    // which spans r = 0.68 to 0.92.
    return std::max(band, 0.15f * softDisc(x, y));
}

float hash(int x, int y) {
    // Unsigned arithmetic, because these products overflow and only unsigned overflow is defined
    // to wrap.
    auto h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Value noise on a lattice that wraps every `period` cells, so the texture tiles.
float latticeNoise(float u, float v, int period) {
    const float x = u * static_cast<float>(period);
    const float y = v * static_cast<float>(period);
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    auto at = [&](int i, int j) {
        // The double modulo also wraps negative cells: with period 4, 4 becomes 0 and -1 becomes
        // 3. Adding period * 7 gives each octave its own hash columns.
        return hash(((i % period) + period) % period + period * 7,
                    ((j % period) + period) % period);
    };
    return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), sx),
                    glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx), sy);
}

float noise(float u, float v) {
    // The weights sum to 1, so the result stays within 0..1.
    return 0.5f * latticeNoise(u, v, 4) + 0.3f * latticeNoise(u, v, 8) +
           0.2f * latticeNoise(u, v, 16);
}

float ripples(float u, float v) {
    // Rings around a few fixed centres, with distances taken on the torus so edges meet.
    constexpr glm::vec2 centres[] = {{0.2f, 0.3f}, {0.7f, 0.6f}, {0.45f, 0.85f}, {0.85f, 0.15f}};
    float sum = 0.0f;
    for (const glm::vec2& c : centres) {
        glm::vec2 d = glm::abs(glm::vec2(u, v) - c);
        // The shorter way round on each axis: 0.9 becomes 0.1.
        d = glm::min(d, 1.0f - d);
        const float r = glm::length(d);
        // Each ring system fades out at r = 0.4, before the 0.5 where the shorter way changes
        // sides and would leave a crease.
        sum += std::cos(r * 60.0f) * std::clamp(1.0f - r * 2.5f, 0.0f, 1.0f);
    }
    return std::clamp(0.5f + 0.35f * sum, 0.0f, 1.0f);
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

render::PixelImage TextureFactory::build(render::TextureKind kind) {
    using render::TextureKind;
    switch (kind) {
    case TextureKind::None:
        return shape(4, [](float, float) { return 1.0f; });
    case TextureKind::SoftDisc:
        return shape(64, softDisc);
    case TextureKind::Streak:
        return shape(64, streak);
    case TextureKind::Flake:
        return shape(64, flake);
    case TextureKind::Leaf:
        return shape(64, leaf);
    case TextureKind::Ring:
        return shape(64, ring);
    case TextureKind::Noise:
        return tileable(128, noise);
    case TextureKind::Ripples:
        return tileable(128, ripples);
    }
    return shape(4, [](float, float) { return 1.0f; });
}

render::PixelImage TextureFactory::shape(int size, Shader alpha) {
    render::PixelImage image{size, size, {}};
    image.rgba.reserve(static_cast<std::size_t>(size * size * 4));
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Pixel centres: with 64 columns x runs from -0.984 to 0.984, symmetric about zero.
            const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float y = (static_cast<float>(row) + 0.5f) / static_cast<float>(size) * 2 - 1;
            image.rgba.insert(image.rgba.end(), {255, 255, 255, toByte(alpha(x, y))});
        }
    }
    return image;
}

render::PixelImage TextureFactory::tileable(int size, float (*value)(float u, float v)) {
    render::PixelImage image{size, size, {}};
    image.rgba.reserve(static_cast<std::size_t>(size * size * 4));
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // No half-pixel offset here; u stops one step short of 1, which would repeat column 0.
            const std::uint8_t grey =
                toByte(value(static_cast<float>(column) / static_cast<float>(size),
                             static_cast<float>(row) / static_cast<float>(size)));
            image.rgba.insert(image.rgba.end(), {grey, grey, grey, 255});
        }
    }
    return image;
}

} // namespace nh::gl
