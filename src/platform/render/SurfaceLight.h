#pragma once

#include "platform/render/RenderFrame.h"

#include <glm/glm.hpp>

namespace nh::render {

// The light a lit surface takes at one point, worked out as the lit shader does (fill from the
// sky above and the ground below by facing, a soft diffuse term from each light, point lights
// fading by their reach, summed with a gamma of 2), for particles that lie on a surface: hail
// in the grass must sink with the light at dusk as the lawn under it does, where an unlit
// particle would keep its noon colour all night.
class SurfaceLight {
public:
    // Display-space factor on an albedo at `position`, facing the unit `normal`. Only the
    // lights the shader reads count: the first four directional and eight point lights.
    static constexpr int directionalLights = 4;
    static constexpr int pointLights = 8;

    static glm::vec3 shade(const Lighting& lighting, glm::vec3 position, glm::vec3 normal);
};

} // namespace nh::render
