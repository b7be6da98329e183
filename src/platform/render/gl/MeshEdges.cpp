#include "platform/render/gl/MeshEdges.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace nh::gl {
namespace {

// Corners closer than this (in mesh units, the meshes being about a unit across) are one point.
constexpr float weldStep = 1e-4f;

struct PointKey {
    std::int32_t x, y, z;
    bool operator==(const PointKey&) const = default;
};

struct PointHash {
    std::size_t operator()(const PointKey& key) const {
        return static_cast<std::size_t>(key.x) * 73856093u ^
               static_cast<std::size_t>(key.y) * 19349663u ^
               static_cast<std::size_t>(key.z) * 83492791u;
    }
};

PointKey keyOf(glm::vec3 position) {
    const glm::vec3 steps = glm::round(position / weldStep);
    return {static_cast<std::int32_t>(steps.x), static_cast<std::int32_t>(steps.y),
            static_cast<std::int32_t>(steps.z)};
}

} // namespace

MeshEdges::MeshEdges(const models::MeshData& mesh) {
    std::unordered_map<PointKey, std::uint32_t, PointHash> points;
    std::vector<std::uint32_t> pointOf(mesh.vertices.size());
    positions_.reserve(mesh.vertices.size());
    normals_.reserve(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        positions_.push_back(mesh.vertices[i].position);
        normals_.push_back(mesh.vertices[i].normal);
        pointOf[i] = points
                         .try_emplace(keyOf(mesh.vertices[i].position),
                                      static_cast<std::uint32_t>(points.size()))
                         .first->second;
    }
    pointCount_ = points.size();
    std::unordered_map<std::uint64_t, std::uint32_t> edgeOf; // By its two points, lower first
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const std::uint32_t* corner = &mesh.indices[first];
        const glm::vec3 a = positions_[corner[0]];
        const glm::vec3 normal = glm::cross(positions_[corner[1]] - a, positions_[corner[2]] - a);
        if (glm::dot(normal, normal) <= 0.0f) {
            continue; // No area, no side: it neither hides nor shows an outline
        }
        const auto face = static_cast<std::uint32_t>(planes_.size());
        planes_.push_back({normal, glm::dot(normal, a)});
        for (int side = 0; side < 3; ++side) {
            const std::uint32_t from = corner[side];
            const std::uint32_t to = corner[(side + 1) % 3];
            const std::uint32_t p = pointOf[from];
            const std::uint32_t q = pointOf[to];
            if (p == q) {
                continue;
            }
            const std::uint64_t key =
                (static_cast<std::uint64_t>(std::min(p, q)) << 32) | std::max(p, q);
            const auto [found, added] =
                edgeOf.try_emplace(key, static_cast<std::uint32_t>(edges_.size()));
            if (added) {
                edges_.push_back({{face, noFace}, {from, to, from, to}, {p, q}});
                continue;
            }
            // A third face on one edge (where parts of a model cross) is left out: the first
            // two still tell whether the edge is on the outline.
            Edge& edge = edges_[found->second];
            if (edge.faces[1] == noFace) {
                edge.faces[1] = face;
                // The same points, in the order of the first face.
                edge.corners[2] = p == edge.points[0] ? from : to;
                edge.corners[3] = p == edge.points[0] ? to : from;
            }
        }
    }
    std::erase_if(edges_, [](const Edge& edge) { return edge.faces[1] == noFace; });
}

void MeshEdges::appendOutline(glm::vec3 eye, std::vector<OutlineEdge>& outline) const {
    for (const Edge& edge : edges_) {
        const bool first = faces(edge.faces[0], eye);
        if (first != faces(edge.faces[1], eye)) {
            const int lit = first ? 0 : 2;
            outline.push_back(
                {{edge.corners[lit], edge.corners[lit + 1]}, {edge.points[0], edge.points[1]}});
        }
    }
}

} // namespace nh::gl
