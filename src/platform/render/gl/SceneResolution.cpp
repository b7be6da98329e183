/*
 * Shrinks a window by one factor that meets both the pixel budget and the side limit.
 */
#include "platform/render/gl/SceneResolution.h"

#include <algorithm>
#include <cmath>

namespace nh::gl {

glm::ivec2 SceneResolution::forWindow(glm::ivec2 window, int largestSide, int pixelBudget) {
    const glm::dvec2 size(std::max(window.x, 1), std::max(window.y, 1));
    // The root turns an area ratio into a side ratio: 2560 x 1440 has four times the default
    // budget, giving 0.5.
    double scale = std::min(1.0, std::sqrt(std::max(pixelBudget, 1) / (size.x * size.y)));
    scale = std::min(scale, std::max(largestSide, 1) / std::max(size.x, size.y));
    return glm::max(glm::ivec2(glm::floor(size * scale)), glm::ivec2(1));
}

} // namespace nh::gl
