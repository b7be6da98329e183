/*
 * Works out on the CPU the glow of a small RGBA picture and the rectangles it covers. build()
 * keeps what is brighter than a threshold, blurs it across and then down one colour plane at a
 * time, subtracts the bright source, and writes the rest as RGBA bytes. Two per-row flags save
 * work: rowLit_ marks rows with a bright source and steers the blurs, glowRows_ marks rows with
 * glow in the result and steers the tile search. The buffers are members and are reused from one
 * build to the next.
 */
#include "platform/render/gl/GlowImage.h"

#include <algorithm>
#include <cmath>

namespace nh::gl {

GlowImage::GlowImage() {
    // A Gaussian reaching about zero at the radius; the weights sum to one, so a wide bright
    // area glows as bright as itself times the gain and no brighter.
    const float sigma = static_cast<float>(kRadius) / 2.5f;
    float sum = 0.0f;
    for (int i = -kRadius; i <= kRadius; ++i) {
        // With sigma at kRadius / 2.5 the outermost taps weigh exp(-3.125), about 0.04 of the
        // centre one, so the glow's edge shows no step.
        const float weight = std::exp(-0.5f * static_cast<float>(i * i) / (sigma * sigma));
        weights_[static_cast<std::size_t>(i + kRadius)] = weight;
        sum += weight;
    }
    for (float& weight : weights_) {
        weight /= sum;
    }
}

// rgba holds size.x * size.y texels of four bytes, rows packed without gaps. A zero size is raised
// to 1, so at least one texel is read. The results replace those of the last build.
void GlowImage::build(const std::uint8_t* rgba, glm::ivec2 size, float gain) {
    size_ = glm::max(size, glm::ivec2(1));
    paddedWidth_ = size_.x + 2 * kRadius;
    const auto width = static_cast<std::size_t>(size_.x);
    const auto texels = width * static_cast<std::size_t>(size_.y);
    const auto padded = static_cast<std::size_t>(paddedWidth_) * static_cast<std::size_t>(size_.y);
    // Colours lie in three separate planes, so the blurs run over plain rows of floats. Only
    // bright_ has padding, kRadius texels at each end of a row.
    bright_.resize(3 * padded);
    across_.resize(3 * texels);
    blurred_.resize(3 * texels);
    rowLit_.assign(static_cast<std::size_t>(size_.y), 0);
    std::size_t brightTexels = 0;
    for (std::size_t y = 0; y < static_cast<std::size_t>(size_.y); ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* p = rgba + 4 * (y * width + x);
            // The brightest channel decides, so a pure red lamp counts as much as a white one.
            const float peak = static_cast<float>(std::max({p[0], p[1], p[2]})) / 255.0f;
            // Rises smoothly from 0 at the threshold to full strength kKnee above it, so a
            // flickering texel fades in and doesn't pop. The division by 255 is folded in: halfway
            // up the knee a channel of 200 becomes 200 * 0.5 / 255, about 0.39.
            const float weight =
                peak <= kThreshold ? 0.0f
                                   : glm::smoothstep(kThreshold, kThreshold + kKnee, peak) / 255.0f;
            rowLit_[y] |= weight > 0.0f ? 1 : 0;
            brightTexels += weight > 0.0f ? 1 : 0;
            for (std::size_t c = 0; c < 3; ++c) {
                bright_[c * padded + y * static_cast<std::size_t>(paddedWidth_) + kRadius + x] =
                    static_cast<float>(p[c]) * weight;
            }
        }
        for (std::size_t c = 0; c < 3; ++c) { // The edge texels repeat into the padding
            float* row = &bright_[c * padded + y * static_cast<std::size_t>(paddedWidth_)];
            std::fill(row, row + kRadius, row[kRadius]);
            std::fill(row + kRadius + width, row + paddedWidth_, row[kRadius + width - 1]);
        }
    }
    brightShare_ = static_cast<float>(brightTexels) / static_cast<float>(texels);
    // Fades the glow out as more of the picture is bright, down to none at kBusyTo; halfway
    // between the two limits the gain is halved.
    gain *= 1.0f - glm::smoothstep(kBusyFrom, kBusyTo, brightShare_);
    if (gain <= 0.0f) {
        // With no lit rows, nearLitRow() is false everywhere, so the steps below write a black
        // picture and no rectangles without a separate path.
        std::fill(rowLit_.begin(), rowLit_.end(), 0); // Nothing to blur
    }
    // blurColumns() reads what blurRows() wrote for the same plane, so the order matters.
    for (std::size_t plane = 0; plane < 3; ++plane) {
        blurRows(plane);
        blurColumns(plane);
    }
    pixels_.resize(4 * texels);
    glowRows_.assign(static_cast<std::size_t>(size_.y), 0);
    for (int y = 0; y < size_.y; ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * width;
        if (!nearLitRow(y)) {
            // Black has to be written, as pixels_ may still hold the glow of the last build.
            for (std::size_t i = rowStart; i < rowStart + width; ++i) {
                pixels_[4 * i] = pixels_[4 * i + 1] = pixels_[4 * i + 2] = 0;
                pixels_[4 * i + 3] = 255;
            }
            continue;
        }
        std::uint8_t any = 0;
        const std::size_t paddedRow = static_cast<std::size_t>(y * paddedWidth_ + kRadius);
        for (std::size_t i = rowStart; i < rowStart + width; ++i) {
            for (std::size_t c = 0; c < 3; ++c) {
                // Round what is bright, not over it: the lamp, the moon's disc and a lit
                // window keep their own brightness, and the picture's brightest level with it.
                const float spread =
                    blurred_[c * texels + i] - bright_[c * padded + paddedRow + (i - rowStart)];
                // Inside a lamp the spread is negative (0.3 blurred less 0.9 bright) and clamps to
                // 0; beside it, 0.3 less 0 remains. kFloor cuts off the faint tail, which would
                // otherwise light tiles for a glow nobody sees.
                const float value = std::clamp(spread * gain - kFloor, 0.0f, 1.0f);
                pixels_[4 * i + c] = static_cast<std::uint8_t>(value * 255.0f + 0.5f);
                any |= pixels_[4 * i + c];
            }
            pixels_[4 * i + 3] = 255;
        }
        glowRows_[static_cast<std::size_t>(y)] = any;
    }
    rectangles_.clear();
    // Rounded up, so a partial tile at the right or bottom edge is counted.
    const int tilesX = (size_.x + kTile - 1) / kTile;
    const int tilesY = (size_.y + kTile - 1) / kTile;
    for (int tileY = 0; tileY < tilesY; ++tileY) {
        int runStart = -1;
        // Runs one step past the last tile so that a run reaching the right edge is closed too.
        // Lit tiles 2, 3 and 4 become a single addRectangle(2, 5, tileY).
        for (int tileX = 0; tileX <= tilesX; ++tileX) {
            const bool lit = tileX < tilesX && tileLit(tileX, tileY);
            if (lit && runStart < 0) {
                runStart = tileX;
            } else if (!lit && runStart >= 0) {
                addRectangle(runStart, tileX, tileY);
                runStart = -1;
            }
        }
    }
}

// Both blurs run the taps in the outer loop and the texels in the inner one, which the
// compiler turns into vector code, and skip the rows that no glow reaches (most of a night
// picture): this runs on the main thread every frame of the night.
void GlowImage::blurRows(std::size_t plane) {
    const auto width = static_cast<std::size_t>(size_.x);
    const auto rows = static_cast<std::size_t>(size_.y);
    const auto padded = static_cast<std::size_t>(paddedWidth_);
    for (std::size_t y = 0; y < rows; ++y) {
        const float* __restrict in = &bright_[plane * padded * rows + y * padded];
        float* __restrict out = &across_[(plane * rows + y) * width];
        // Cleared even for a dark row, because blurColumns() reads it when a row within kRadius is
        // lit.
        std::fill(out, out + width, 0.0f);
        if (rowLit_[y] == 0) {
            continue;
        }
        for (std::size_t k = 0; k < weights_.size(); ++k) {
            const float weight = weights_[k];
            for (std::size_t x = 0; x < width; ++x) {
                // The padding shifts the row by kRadius, so tap k = kRadius reads texel x itself.
                // The furthest read, width - 1 + 2 * kRadius, is the last padded texel, and no
                // bounds check is needed.
                out[x] += weight * in[x + k];
            }
        }
    }
}

void GlowImage::blurColumns(std::size_t plane) {
    const auto width = static_cast<std::size_t>(size_.x);
    const int rows = size_.y;
    const float* in = &across_[plane * width * static_cast<std::size_t>(rows)];
    for (int y = 0; y < rows; ++y) {
        float* __restrict out =
            &blurred_[(plane * static_cast<std::size_t>(rows) + static_cast<std::size_t>(y)) *
                      width];
        std::fill(out, out + width, 0.0f);
        // Looks at the neighbouring rows and not just this one, since a lit row spreads its glow
        // up to kRadius rows away.
        if (!nearLitRow(y)) {
            continue;
        }
        for (int k = -kRadius; k <= kRadius; ++k) {
            const float weight = weights_[static_cast<std::size_t>(k + kRadius)];
            // There is no padding above or below, so the row index is clamped instead, which
            // repeats the edge rows in the same way.
            const float* __restrict row =
                in + static_cast<std::size_t>(std::clamp(y + k, 0, rows - 1)) * width;
            for (std::size_t x = 0; x < width; ++x) {
                out[x] += weight * row[x];
            }
        }
    }
}

// True if a row within kRadius of y, itself included, has a bright texel: exactly the rows that
// the vertical taps can reach.
bool GlowImage::nearLitRow(int y) const {
    const auto from = static_cast<std::size_t>(std::max(y - kRadius, 0));
    const auto to = static_cast<std::size_t>(std::min(y + kRadius + 1, size_.y));
    return std::any_of(rowLit_.begin() + static_cast<std::ptrdiff_t>(from),
                       rowLit_.begin() + static_cast<std::ptrdiff_t>(to),
                       [](std::uint8_t lit) { return lit != 0; });
}

// Tells whether the tile has a texel that isn't black. glowRows_ lets it pass over dark rows
// without reading their pixels.
bool GlowImage::tileLit(int tileX, int tileY) const {
    // One texel round the tile as well: linear filtering reads it at the tile's edge.
    const int x0 = std::max(tileX * kTile - 1, 0);
    const int x1 = std::min((tileX + 1) * kTile + 1, size_.x);
    const int y0 = std::max(tileY * kTile - 1, 0);
    const int y1 = std::min((tileY + 1) * kTile + 1, size_.y);
    for (int y = y0; y < y1; ++y) {
        if (glowRows_[static_cast<std::size_t>(y)] == 0) {
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            const std::size_t at = 4 * static_cast<std::size_t>(y * size_.x + x);
            if ((pixels_[at] | pixels_[at + 1] | pixels_[at + 2]) != 0) {
                return true;
            }
        }
    }
    return false;
}

// Appends two triangles, six x, y pairs, in 0..1 of the picture. toTile is one past the last tile
// of the run. The far edges are cut at the picture's size: were kTile 16 and the width 100, the
// seventh tile would end at 100 and not at 112, so the coordinates never pass 1.
void GlowImage::addRectangle(int fromTile, int toTile, int tileY) {
    const glm::vec2 size(size_);
    const float x0 = static_cast<float>(fromTile * kTile) / size.x;
    const float x1 = std::min(static_cast<float>(toTile * kTile), size.x) / size.x;
    const float y0 = static_cast<float>(tileY * kTile) / size.y;
    const float y1 = std::min(static_cast<float>((tileY + 1) * kTile), size.y) / size.y;
    rectangles_.insert(rectangles_.end(), {x0, y0, x1, y0, x0, y1, x0, y1, x1, y0, x1, y1});
}

} // namespace nh::gl
