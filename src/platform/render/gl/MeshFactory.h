#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/models/MeshData.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace nh::gl {

using MeshVertex = models::MeshVertex;
using MeshData = models::MeshData;

// Geometry of the procedural primitives and models, in the units RenderFrame.h gives for
// each kind.
class MeshFactory {
public:
    static MeshData build(render::MeshKind kind, const render::TerrainShape& terrain = {});

private:
    static MeshData model(render::MeshKind kind);
    static constexpr int faceCells = 2; // Cells per side of a cube face or quad

    static void addPatch(MeshData& mesh, glm::vec3 centre, glm::vec3 right, glm::vec3 up,
                         int cells);
    static MeshData grid(int cells, const render::TerrainShape* terrain);
    static MeshData cube();
    static MeshData sphere(int segments, int rings);
    static MeshData lathe(int segments, float topRadius, bool capTop);
    static MeshData quad();
};

} // namespace nh::gl
