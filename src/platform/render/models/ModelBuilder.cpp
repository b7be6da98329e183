/*
 * Breaks simple solids down into an indexed triangle mesh. Every shape ends in triangle(), which
 * applies the current placement, derives the normal and appends to mesh_. The normal follows from
 * the corner order, so shapes hand over their corners counter-clockwise seen from outside. A
 * placement stays in force until the next place() or finish, so it must be set before the parts it
 * moves. finish() hands over the mesh and resets the builder; finishSmooth() calls it and welds
 * the result.
 */
#include "platform/render/models/ModelBuilder.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace nh::models {
namespace {

// The shifts fold high bits into low ones, which matters because both jitter functions keep only
// the low 16 bits. The products wrap, as unsigned arithmetic defines.
std::uint32_t mix(std::uint32_t h) {
    h = (h ^ (h >> 16)) * 0x7feb352du;
    h = (h ^ (h >> 15)) * 0x846ca68bu;
    return h ^ (h >> 16);
}

// The same direction gives the same jitter on every face that shares the vertex.
float directionJitter(glm::vec3 unit, std::uint32_t seed) {
    const glm::ivec3 q = glm::ivec3(glm::round(unit * 1000.0f));
    const auto h = mix(static_cast<std::uint32_t>(q.x) * 73856093u ^
                       static_cast<std::uint32_t>(q.y) * 19349663u ^
                       static_cast<std::uint32_t>(q.z) * 83492791u ^ mix(seed));
    // The low 16 bits run from 0 to 65535, so 0 gives -1 and 65535 gives 1.
    return static_cast<float>(h & 0xffffu) / 32767.5f - 1.0f;
}

using Face = std::array<glm::vec3, 3>;

// Pushes the 12 corners of an icosahedron onto the unit sphere, then splits every face into four
// per level: 20 faces at detail 0, 80 at 1, 320 at 2.
std::vector<Face> icosphere(int detail) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    const std::array<glm::vec3, 12> v{{{-1, t, 0},
                                       {1, t, 0},
                                       {-1, -t, 0},
                                       {1, -t, 0},
                                       {0, -1, t},
                                       {0, 1, t},
                                       {0, -1, -t},
                                       {0, 1, -t},
                                       {t, 0, -1},
                                       {t, 0, 1},
                                       {-t, 0, -1},
                                       {-t, 0, 1}}};
    constexpr std::array<std::array<int, 3>, 20> f{
        {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
         {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
         {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}};
    std::vector<Face> faces;
    for (const auto& i : f) {
        faces.push_back({glm::normalize(v[static_cast<std::size_t>(i[0])]),
                         glm::normalize(v[static_cast<std::size_t>(i[1])]),
                         glm::normalize(v[static_cast<std::size_t>(i[2])])});
    }
    for (int level = 0; level < detail; ++level) {
        std::vector<Face> finer;
        for (const Face& face : faces) {
            // Two faces sharing an edge add the same two corners, so they get the same midpoint
            // and no crack opens. The four new faces keep the old winding.
            const glm::vec3 ab = glm::normalize(face[0] + face[1]);
            const glm::vec3 bc = glm::normalize(face[1] + face[2]);
            const glm::vec3 ca = glm::normalize(face[2] + face[0]);
            finer.push_back({face[0], ab, ca});
            finer.push_back({face[1], bc, ab});
            finer.push_back({face[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }
    return faces;
}

} // namespace

float ModelBuilder::jitter(std::uint32_t a, std::uint32_t b) {
    return static_cast<float>(mix(a * 0x9e3779b9u ^ mix(b)) & 0xffffu) / 32767.5f - 1.0f;
}

// Placing comes first so that the normal fits the final corners even under shear or uneven scale.
// A mirroring placement would reverse the winding and turn the normal inwards.
void ModelBuilder::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    a = placed(a);
    b = placed(b);
    c = placed(c);
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float area = glm::length(n);
    if (area < 1e-9f) {
        return; // Degenerate faces (a flattened blob's floor) would carry no normal
    }
    const glm::vec3 normal = n / area;
    // Normals within about 45 degrees of vertical take uv from x and z, steeper faces from x and
    // y. In the flat case x = -0.5, z = 0.5 gives (0, 0).
    const bool flat = std::abs(normal.y) > 0.7f;
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const glm::vec3& p : {a, b, c}) {
        const glm::vec2 uv = flat ? glm::vec2(p.x + 0.5f, 0.5f - p.z) : glm::vec2(p.x + 0.5f, p.y);
        mesh_.vertices.push_back({p, normal, uv});
    }
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

// Split along a-c, so a bent quad gets two normals. If two neighbouring corners coincide,
// triangle() drops the empty half and keeps the other.
void ModelBuilder::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void ModelBuilder::sheet(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // Tested before placement: (0,0,0), (1,0,0), (0,0,1) give a y of -1, so b and c are swapped. A
    // placement that tips the sheet over still turns it down.
    if (glm::cross(b - a, c - a).y < 0.0f) {
        std::swap(b, c);
    }
    triangle(a, b, c);
}

void ModelBuilder::blob(glm::vec3 centre, glm::vec3 radii, int detail, float roughness,
                        std::uint32_t seed, float floorY) {
    auto shaped = [&](glm::vec3 unit) {
        // The jitter depends on the direction alone, so faces sharing a corner move it alike.
        // Points below floorY are lifted onto it, not cut away.
        glm::vec3 p = centre + unit * radii * (1.0f + roughness * directionJitter(unit, seed));
        p.y = std::max(p.y, floorY);
        return p;
    };
    for (const Face& face : icosphere(detail)) {
        triangle(shaped(face[0]), shaped(face[1]), shaped(face[2]));
    }
}

void ModelBuilder::lathe(std::span<const glm::vec2> profile, int segments, float wobble,
                         std::uint32_t seed) {
    auto at = [&](std::size_t ring, int segment) {
        // The modulo gives the last segment the first one's exact angle and jitter, which closes
        // the seam.
        const float angle = glm::two_pi<float>() * static_cast<float>(segment % segments) /
                            static_cast<float>(segments);
        // The factor 131 keeps the keys of different rings apart for up to 131 segments. Wobble
        // scales the radius, so a zero radius stays on the axis.
        const float r = profile[ring].x *
                        (1.0f + wobble * jitter(static_cast<std::uint32_t>(ring * 131u) +
                                                    static_cast<std::uint32_t>(segment % segments),
                                                seed));
        return glm::vec3(r * std::cos(angle), profile[ring].y, -r * std::sin(angle));
    };
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const glm::vec3 a = at(ring, segment), b = at(ring, segment + 1);
            const glm::vec3 c = at(ring + 1, segment + 1), d = at(ring + 1, segment);
            if (profile[ring].x <= 0.0f) {
                triangle(a, c, d);
            } else if (profile[ring + 1].x <= 0.0f) {
                triangle(a, b, c);
            } else {
                quad(a, b, c, d);
            }
        }
    }
}

void ModelBuilder::box(glm::vec3 centre, glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    auto corner = [&](float x, float y, float z) { return centre + glm::vec3(x, y, z) * h; };
    quad(corner(-1, -1, 1), corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1));
    quad(corner(1, -1, -1), corner(-1, -1, -1), corner(-1, 1, -1), corner(1, 1, -1));
    quad(corner(1, -1, 1), corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1));
    quad(corner(-1, -1, -1), corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1));
    quad(corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1), corner(-1, 1, -1));
    quad(corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), corner(-1, -1, 1));
}

void ModelBuilder::tube(std::span<const glm::vec3> path, float r0, float r1, int sides) {
    std::vector<std::vector<glm::vec3>> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction runs from the previous point to the next, or over the single segment at an
        // end. The path needs at least two points, and a point's neighbours must not coincide, or
        // normalize() divides by zero.
        const glm::vec3 along =
            glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        // A helper parallel to the path would make the cross product vanish, so x replaces y
        // within about 26 degrees of vertical.
        const glm::vec3 helper = std::abs(along.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 u = glm::normalize(glm::cross(along, helper));
        const glm::vec3 w = glm::cross(u, along);
        const float share = static_cast<float>(i) / static_cast<float>(path.size() - 1);
        const float r = glm::mix(r0, r1, share);
        std::vector<glm::vec3> ring;
        for (int s = 0; s < sides; ++s) {
            const float angle =
                glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(sides);
            ring.push_back(path[i] + r * (std::cos(angle) * u + std::sin(angle) * w));
        }
        rings.push_back(std::move(ring));
    }
    // Only successive rings are joined; no caps are added, so both ends stay open.
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        for (int s = 0; s < sides; ++s) {
            const auto a = static_cast<std::size_t>(s);
            const auto b = static_cast<std::size_t>((s + 1) % sides);
            quad(rings[i][a], rings[i + 1][a], rings[i + 1][b], rings[i][b]);
        }
    }
}

void ModelBuilder::loft(std::span<const glm::vec4> sections, int sides, float arcFrom, float arcTo,
                        float ridge) {
    auto at = [&](std::size_t i, int side) {
        const float angle =
            arcFrom + (arcTo - arcFrom) * static_cast<float>(side) / static_cast<float>(sides);
        // A full circle with a ridge needs an even number of sides: with 7, point 7 is pushed out
        // while point 0, at the same angle, is not.
        const float out = 1.0f + (side % 2 == 1 ? ridge : 0.0f);
        const glm::vec4 s = sections[i];
        return glm::vec3(s.x, s.y + out * s.w * std::cos(angle), out * s.z * std::sin(angle));
    };
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
        for (int side = 0; side < sides; ++side) {
            // Degenerate halves at a closed end are dropped by triangle().
            quad(at(i, side), at(i, side + 1), at(i + 1, side + 1), at(i + 1, side));
        }
    }
}

MeshData ModelBuilder::finishSmooth() {
    MeshData flat = finish();
    MeshData out;
    std::map<std::tuple<int, int, int>, std::uint32_t> at;
    for (const MeshVertex& v : flat.vertices) {
        // Snapping to 1/4096 of a unit forms the key, so 0.25 becomes 1024. The first corner in a
        // cell supplies position and uv for the rest.
        const glm::ivec3 q = glm::ivec3(glm::round(v.position * 4096.0f));
        auto [it, added] =
            at.try_emplace({q.x, q.y, q.z}, static_cast<std::uint32_t>(out.vertices.size()));
        if (added) {
            out.vertices.push_back({v.position, glm::vec3(0.0f), v.uv});
        }
        // Unit normals are summed, so each face counts equally whatever its size.
        out.vertices[it->second].normal += v.normal;
        out.indices.push_back(it->second);
    }
    for (MeshVertex& v : out.vertices) {
        // Opposite faces welded together can cancel out; up then replaces a division by almost
        // zero.
        const float length = glm::length(v.normal);
        v.normal = length > 1e-6f ? v.normal / length : glm::vec3(0, 1, 0);
    }
    return out;
}

MeshData ModelBuilder::finish() {
    MeshData out = std::move(mesh_);
    // A moved-from vector has unspecified content, so mesh_ is emptied explicitly before the
    // builder is used again.
    mesh_ = {};
    placement_ = glm::mat4(1.0f);
    return out;
}

} // namespace nh::models
