#pragma once

#include "platform/render/RenderFrame.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace nh::gl {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal; // Unit, pointing out of the surface
    glm::vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices; // Triangles, counter-clockwise seen from outside
};

// Geometry of the procedural primitives, in the units RenderFrame.h gives for each kind.
class MeshFactory {
public:
    static MeshData build(render::MeshKind kind, const render::TerrainShape& terrain = {});

private:
    static constexpr int faceCells = 4; // Cells per side of a cube face or quad

    static void addPatch(MeshData& mesh, glm::vec3 centre, glm::vec3 right, glm::vec3 up,
                         int cells);
    static MeshData grid(int cells, const render::TerrainShape* terrain);
    static MeshData cube();
    static MeshData sphere(int segments, int rings);
    static MeshData lathe(int segments, float topRadius, bool capTop);
    static MeshData quad();
};

} // namespace nh::gl
