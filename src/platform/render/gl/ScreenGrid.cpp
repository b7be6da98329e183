/*
 * Builds a grid over the whole view, with vertices stored row by row from the bottom left and two
 * triangles per cell. Both counts must be at least 1, as they divide the coordinates.
 */
#include "platform/render/gl/ScreenGrid.h"

namespace nh::gl {

MeshData ScreenGrid::build(int columns, int rows) {
    MeshData grid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const glm::vec2 uv(static_cast<float>(column) / static_cast<float>(columns),
                               static_cast<float>(row) / static_cast<float>(rows));
            grid.vertices.push_back({glm::vec3(uv * 2.0f - 1.0f, 0.0f), {0, 0, 1}, uv});
        }
    }
    const auto side = static_cast<std::uint32_t>(columns + 1);
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(rows); ++row) {
        for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(columns); ++column) {
            // With 32 columns a row has 33 vertices, so the first cell of row 1 gives 33, 34, 67
            // and 33, 67, 66, both anticlockwise.
            const std::uint32_t a = row * side + column;
            grid.indices.insert(grid.indices.end(),
                                {a, a + 1, a + side + 1, a, a + side + 1, a + side});
        }
    }
    return grid;
}

} // namespace nh::gl
