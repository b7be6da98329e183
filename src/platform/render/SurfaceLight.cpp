/*
 * Sums a fill and the counted lights as squared colours and takes one square root at the end,
 * keeping no state between calls.
 */
#include "platform/render/SurfaceLight.h"

#include <algorithm>

namespace nh::render {
namespace {

glm::vec3 linear(glm::vec4 srgb) {
    return glm::vec3(srgb) * glm::vec3(srgb);
}

// Light wraps past the horizon: a dot product of 0 still gives 0.35 / 1.35, about 0.26, and zero
// comes at -0.35.
float softDiffuse(glm::vec3 normal, glm::vec3 towardLight) {
    return std::max((glm::dot(normal, towardLight) + 0.35f) / 1.35f, 0.0f);
}

} // namespace

glm::vec3 SurfaceLight::shade(const Lighting& lighting, glm::vec3 position, glm::vec3 normal) {
    glm::vec3 light =
        glm::mix(linear(lighting.groundAmbient), linear(lighting.ambient), 0.5f + 0.5f * normal.y);
    int directional = 0;
    int point = 0;
    for (const LightSource& source : lighting.lights) {
        // Skipped before counting, so a light that is off takes no slot.
        if (source.intensity <= 0.0f) {
            continue;
        }
        const glm::vec3 colour = linear(source.color) * source.intensity;
        if (source.kind == LightKind::Directional && directional < directionalLights) {
            ++directional;
            light += colour * softDiffuse(normal, -glm::normalize(source.direction));
        } else if (source.kind == LightKind::Point && point < pointLights && source.range > 0.0f) {
            ++point;
            const glm::vec3 offset = source.position - position;
            const float distance = glm::length(offset);
            // At half the range this is 0.75, squared below to about 0.56.
            const float reach =
                std::clamp(1.0f - distance * distance / (source.range * source.range), 0.0f, 1.0f);
            light +=
                colour * softDiffuse(normal, offset / std::max(distance, 1e-4f)) * reach * reach;
        }
    }
    // Not capped, so strong lights can exceed 1.
    return glm::sqrt(light);
}

} // namespace nh::render
