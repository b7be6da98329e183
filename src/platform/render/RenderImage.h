#pragma once

#include <cstdint>
#include <vector>

namespace nh::render {

// Eight-bit RGBA pixels, rows from top to bottom, no padding.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
};

} // namespace nh::render
