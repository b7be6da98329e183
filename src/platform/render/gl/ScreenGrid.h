#pragma once

#include "platform/render/gl/GlMesh.h"

namespace nh::gl {

// A coarse grid of triangles covering the view, its positions in normalised device
// coordinates (-1..1, z = 0): for passes whose smooth terms are worked out per vertex, so
// that every pixel pays only for the interpolation.
class ScreenGrid {
public:
    ScreenGrid(int columns, int rows) : mesh_(build(columns, rows)) {}

    void draw() const { mesh_.draw(); }

private:
    static MeshData build(int columns, int rows);

    GlMesh mesh_;
};

} // namespace nh::gl
