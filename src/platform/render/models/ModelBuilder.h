#pragma once

#include "platform/render/models/MeshData.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <span>

namespace nh::models {

// Assembles a low-poly model from a few solid parts. Faces are flat-shaded (their own three
// vertices and one normal) for the faceted look of stones and made things, or welded into a
// smooth surface by finishSmooth(). Parts are placed through the current placement matrix; uv is
// the model space x/z for the ground-facing faces and x/y otherwise, so gradient materials run
// bottom to top.
class ModelBuilder {
public:
    void place(const glm::mat4& placement) { placement_ = placement; }

    void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
    // A thin sheet (wing, fin, pad): wound so that its normal points up in model space.
    void sheet(glm::vec3 a, glm::vec3 b, glm::vec3 c);

    // A subdivided icosahedron (detail 0: 20 faces, 1: 80), its radius pushed in and out by
    // up to `roughness` of itself, cut flat below `floorY` (model units, after the radii).
    void blob(glm::vec3 centre, glm::vec3 radii, int detail, float roughness, std::uint32_t seed,
              float floorY = -1e9f);
    // A surface of revolution about y through profile points (radius, height), bottom first;
    // a zero radius closes that end. `wobble` moves each ring point by up to that share.
    void lathe(std::span<const glm::vec2> profile, int segments, float wobble = 0.0f,
               std::uint32_t seed = 0);
    void box(glm::vec3 centre, glm::vec3 size);
    // A tube of `sides` along a polyline, its radius running from r0 to r1.
    void tube(std::span<const glm::vec3> path, float r0, float r1, int sides);
    // A body along +x through elliptic sections (x, centre y, half width in z, half height in
    // y), tail first; a zero-sized section closes that end. Only the arc from `arcFrom` to
    // `arcTo` is built (radians from the top towards +z); `ridge` pushes every other point
    // out by that share, for pleats.
    void loft(std::span<const glm::vec4> sections, int sides, float arcFrom = 0.0f,
              float arcTo = 6.2831853f, float ridge = 0.0f);

    MeshData finish();
    // The same, with the faces that meet at a point sharing one vertex and an averaged
    // normal: a soft, rounded look, and a fifth of the vertices to light. For organic shapes.
    MeshData finishSmooth();

    // Reproducible jitter in -1..1 for an integer pair.
    static float jitter(std::uint32_t a, std::uint32_t b);

private:
    glm::vec3 placed(glm::vec3 p) const { return glm::vec3(placement_ * glm::vec4(p, 1.0f)); }

    glm::mat4 placement_{1.0f};
    MeshData mesh_;
};

} // namespace nh::models
