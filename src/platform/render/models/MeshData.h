#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace nh::models {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal; // Unit, pointing out of the surface
    glm::vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices; // Triangles, counter-clockwise seen from outside
};

} // namespace nh::models
