/*
 * Builds triangle meshes on the CPU, as vertices with a position, normal and texture coordinates
 * plus a list of indices. The basic shapes are made here, centred on the origin and one unit
 * across; other kinds go on to the model classes, and a kind that neither switch names becomes a
 * cube. Triangles of the shapes made here run counter-clockwise seen from the side their normals
 * point to. No state is kept between calls, so each one builds its mesh anew.
 */
#include "platform/render/gl/MeshFactory.h"

#include "platform/render/models/CreatureModels.h"
#include "platform/render/models/NatureModels.h"
#include "platform/render/models/ObjectModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace nh::gl {
namespace {

// The corners must go round the quad in order, since both triangles share the diagonal from a to c
// and take their winding from it. MeshEdges works out which way a face is turned from this order,
// not from the vertex normals.
void addQuadIndices(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                    std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

float hashToUnit(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // Unsigned arithmetic wraps on overflow, so any inputs are valid and the same three give the
    // same value on each run.
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits over 65535 give 0 to 1, both ends included.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth value noise summed over three octaves, in -1..1.
float rollingHeight(glm::vec2 p, std::uint32_t seed) {
    float sum = 0.0f;
    float weight = 0.5f;
    for (int octave = 0; octave < 3; ++octave) {
        const glm::vec2 cell = glm::floor(p);
        const glm::vec2 f = p - cell;
        // The weight's slope is zero at 0 and 1, so neighbouring cells join without a crease; f =
        // 0.25 gives 0.0625 * 2.5 = 0.156.
        const glm::vec2 s = f * f * (3.0f - 2.0f * f);
        // The shift turns the negative cells of a patch centred on the origin into small positive
        // numbers: cell -2 becomes 1022.
        const auto x = static_cast<std::uint32_t>(static_cast<int>(cell.x) + 1024);
        const auto y = static_cast<std::uint32_t>(static_cast<int>(cell.y) + 1024);
        const float a = hashToUnit(x, y, seed);
        const float b = hashToUnit(x + 1, y, seed);
        const float c = hashToUnit(x, y + 1, seed);
        const float d = hashToUnit(x + 1, y + 1, seed);
        sum += weight * (glm::mix(glm::mix(a, b, s.x), glm::mix(c, d, s.x), s.y) * 2.0f - 1.0f);
        p *= 2.0f;
        weight *= 0.5f;
    }
    // The octave weights add up to 0.5 + 0.25 + 0.125 = 0.875, so dividing by that restores the
    // full -1..1 range.
    return sum / 0.875f;
}

} // namespace

MeshData MeshFactory::build(render::MeshKind kind, const render::TerrainShape& terrain) {
    switch (kind) {
    case render::MeshKind::Plane:
        return grid(10, nullptr);
    case render::MeshKind::Cube:
        return cube();
    case render::MeshKind::Sphere:
        return sphere(16, 10);
    case render::MeshKind::Cylinder:
        return lathe(16, 0.5f, true);
    case render::MeshKind::Cone:
        return lathe(16, 0.0f, false);
    case render::MeshKind::Quad:
        return quad();
    case render::MeshKind::TerrainPatch:
        // The lower limit keeps grid from dividing by zero cells; the upper one holds a patch to
        // 129 * 129 = 16641 vertices.
        return grid(std::clamp(terrain.resolution, 2, 128), &terrain);
    default:
        return model(kind);
    }
}

MeshData MeshFactory::model(render::MeshKind kind) {
    using K = render::MeshKind;
    using models::CreatureModels, models::NatureModels, models::ObjectModels;
    switch (kind) {
    case K::Pine:
        return NatureModels::pine();
    case K::Crown:
        return NatureModels::crown();
    case K::Rock:
        return NatureModels::rock();
    case K::Grass:
        return NatureModels::grass();
    case K::WindGrass:
        return NatureModels::windGrass();
    case K::Leaf:
        return NatureModels::leaf();
    case K::Frond:
        return NatureModels::frond();
    case K::Vine:
        return NatureModels::vine();
    case K::LilyPad:
        return NatureModels::lilyPad();
    case K::Mound:
        return NatureModels::mound();
    case K::Ridge:
        return NatureModels::ridge();
    case K::Cloud:
        return NatureModels::cloud();
    case K::Bird:
        return CreatureModels::bird();
    case K::Wing:
        return CreatureModels::wing();
    case K::Whale:
        return CreatureModels::whale();
    case K::Frog:
        return CreatureModels::frog();
    case K::Prism:
        return ObjectModels::prism();
    case K::Torus:
        return ObjectModels::torus();
    case K::Propeller:
        return ObjectModels::propeller();
    case K::Flame:
        return ObjectModels::flame();
    case K::Tiles:
        return ObjectModels::tiles();
    case K::Porthole:
        return ObjectModels::porthole();
    case K::WhaleBelly:
        return CreatureModels::whaleBelly();
    case K::JetWing:
        return ObjectModels::jetWing();
    case K::Heart:
        return ObjectModels::heart();
    case K::Fish:
        return CreatureModels::fish();
    case K::FanGuard:
        return ObjectModels::fanGuard();
    case K::FanBlades:
        return ObjectModels::fanBlades();
    case K::SteeringWheel:
        return ObjectModels::steeringWheel();
    default:
        return cube();
    }
}

// Makes a square in the xz plane, flat and facing up when terrain is null. One more vertex than
// cells is needed along each side, so 10 cells give 121 vertices.
MeshData MeshFactory::grid(int cells, const render::TerrainShape* terrain) {
    MeshData mesh;
    const int side = cells + 1;
    const float step = 1.0f / static_cast<float>(cells);
    auto height = [&](float x, float z) {
        // Scaling by 3 spreads the coarsest octave over three noise cells across the patch, and
        // the finest over twelve.
        return terrain
                   ? terrain->heightAmplitude * rollingHeight({x * 3.0f, z * 3.0f}, terrain->seed)
                   : 0.0f;
    };
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float x = -0.5f + static_cast<float>(column) * step;
            const float z = -0.5f + static_cast<float>(row) * step;
            // Heights half a step to either side give the rise over exactly one step. Samples at
            // the border reach past the patch, which works because the height is a function of
            // position and not read from stored vertices.
            const float dx = height(x + step * 0.5f, z) - height(x - step * 0.5f, z);
            const float dz = height(x, z + step * 0.5f) - height(x, z - step * 0.5f);
            // The normal is (-dx / step, 1, -dz / step) multiplied through by step. With step 0.1
            // and a rise of 0.1 along x it leans 45 degrees towards -x. The second texture
            // coordinate runs against z, from 1 in the first row to 0 in the last.
            mesh.vertices.push_back({{x, height(x, z), z},
                                     glm::normalize(glm::vec3(-dx, step, -dz)),
                                     {x + 0.5f, 0.5f - z}});
        }
    }
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const auto a = static_cast<std::uint32_t>(row * side + column);
            const auto down = static_cast<std::uint32_t>(side);
            addQuadIndices(mesh, a, a + down, a + down + 1, a + 1);
        }
    }
    return mesh;
}

// Faces are split into cells so that lighting worked out per vertex still shows a nearby
// lamp's falloff across a wall.
MeshData MeshFactory::cube() {
    MeshData mesh;
    const std::array<glm::vec3, 6> normals{
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    for (const glm::vec3& n : normals) {
        // Any axis not parallel to the normal would do; a parallel one would make the cross
        // product zero and the face collapse.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 right = glm::cross(u, n);
        // Here right x up equals n, so the patch faces outwards. Each face has its own 9 vertices,
        // 54 in all, because a corner shared between faces could hold only one normal.
        addPatch(mesh, n * 0.5f, right, glm::cross(n, right), faceCells);
    }
    return mesh;
}

// Appends to the mesh, so several patches can share one. right and up are the full sides of the
// patch, not half of them, and must not be parallel or zero, or the normal cannot be normalised;
// cells must be at least 1.
void MeshFactory::addPatch(MeshData& mesh, glm::vec3 centre, glm::vec3 right, glm::vec3 up,
                           int cells) {
    const glm::vec3 normal = glm::normalize(glm::cross(right, up));
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto side = static_cast<std::uint32_t>(cells + 1);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const glm::vec2 uv(static_cast<float>(column) / static_cast<float>(cells),
                               static_cast<float>(row) / static_cast<float>(cells));
            const glm::vec2 c = uv - 0.5f;
            mesh.vertices.push_back({centre + c.x * right + c.y * up, normal, uv});
        }
    }
    for (std::uint32_t row = 0; row < side - 1; ++row) {
        for (std::uint32_t column = 0; column < side - 1; ++column) {
            // Offset by the vertices already in the mesh, so that the indices point into this
            // patch.
            const std::uint32_t a = base + row * side + column;
            addQuadIndices(mesh, a, a + 1, a + side + 1, a + side);
        }
    }
}

MeshData MeshFactory::sphere(int segments, int rings) {
    MeshData mesh;
    for (int ring = 0; ring <= rings; ++ring) {
        const float v = static_cast<float>(ring) / static_cast<float>(rings);
        const float polar = v * glm::pi<float>();
        // The last column repeats the first one's positions with u = 1 instead of 0; sharing them
        // would squeeze the whole texture backwards into the last segment.
        for (int segment = 0; segment <= segments; ++segment) {
            const float u = static_cast<float>(segment) / static_cast<float>(segments);
            const float azimuth = u * glm::two_pi<float>();
            // Ring 0 is the bottom pole, so v grows upwards. The minus on z makes azimuth run
            // counter-clockwise seen from above, which the index order below relies on to face
            // outwards.
            const glm::vec3 n(std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                              -std::sin(polar) * std::sin(azimuth));
            mesh.vertices.push_back({n * 0.5f, n, {u, v}});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const auto a =
                static_cast<std::uint32_t>(ring) * stride + static_cast<std::uint32_t>(segment);
            // At the bottom pole a and a + 1 coincide, so the first triangle of each quad there
            // has no area.
            addQuadIndices(mesh, a, a + 1, a + stride + 1, a + stride);
        }
    }
    return mesh;
}

// A cylinder (topRadius 0.5) or a cone (topRadius 0) about the y axis, with a base cap.
MeshData MeshFactory::lathe(int segments, float topRadius, bool capTop) {
    MeshData mesh;
    const float bottomRadius = 0.5f;
    const float slope = (bottomRadius - topRadius); // Rise of the normal per unit height
    for (int segment = 0; segment <= segments; ++segment) {
        const float u = static_cast<float>(segment) / static_cast<float>(segments);
        const float angle = u * glm::two_pi<float>();
        const glm::vec3 radial(std::cos(angle), 0.0f, -std::sin(angle));
        // The normal is perpendicular to the side: a cone's side goes 0.5 inwards over a height of
        // 1, so radial plus 0.5 upwards gives about (0.894, 0.447) once normalised.
        const glm::vec3 n = glm::normalize(radial + glm::vec3(0.0f, slope, 0.0f));
        mesh.vertices.push_back({radial * bottomRadius + glm::vec3(0, -0.5f, 0), n, {u, 0}});
        mesh.vertices.push_back({radial * topRadius + glm::vec3(0, 0.5f, 0), n, {u, 1}});
    }
    for (int segment = 0; segment < segments; ++segment) {
        const auto a = static_cast<std::uint32_t>(segment * 2);
        // Even indices are the bottom rim and odd ones the top. On a cone a + 1 and a + 3 meet at
        // the tip, though with different normals, and the second triangle is empty.
        addQuadIndices(mesh, a, a + 2, a + 3, a + 1);
    }
    // The cap has rim vertices of its own, since those of the side carry sideways normals and
    // would shade the edge as if it were round.
    auto cap = [&](float y, float radius, float facing) {
        const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
        const glm::vec3 n(0.0f, facing, 0.0f);
        mesh.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
        for (int segment = 0; segment <= segments; ++segment) {
            const float angle =
                glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
            const glm::vec2 c(std::cos(angle), -std::sin(angle));
            mesh.vertices.push_back({{c.x * radius, y, c.y * radius}, n, c * 0.5f + 0.5f});
        }
        for (int segment = 0; segment < segments; ++segment) {
            const auto rim = centre + 1 + static_cast<std::uint32_t>(segment);
            // The rim runs counter-clockwise seen from above, so a cap facing down needs the
            // opposite order.
            if (facing > 0) {
                mesh.indices.insert(mesh.indices.end(), {centre, rim, rim + 1});
            } else {
                mesh.indices.insert(mesh.indices.end(), {centre, rim + 1, rim});
            }
        }
    };
    cap(-0.5f, bottomRadius, -1.0f);
    if (capTop) {
        cap(0.5f, topRadius, 1.0f);
    }
    return mesh;
}

MeshData MeshFactory::quad() {
    MeshData mesh;
    // The sides are the x and y axes, so the quad faces +z only.
    addPatch(mesh, glm::vec3(0.0f), {1, 0, 0}, {0, 1, 0}, faceCells);
    return mesh;
}

} // namespace nh::gl
