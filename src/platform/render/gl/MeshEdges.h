#pragma once

#include "platform/render/models/MeshData.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace nh::gl {

// One edge of a mesh's outline: its two corners (vertex indices) as the face turned towards
// the eye has them, and the welded points they stand on, the same for every face that meets
// there.
struct OutlineEdge {
    std::uint32_t corner[2];
    std::uint32_t point[2];
};

// The edges of a triangle mesh where its silhouette can lie, for drawing them as smooth lines
// over the jagged rim a rasteriser leaves: an edge is on the silhouette when one of its two
// faces is turned towards the eye and the other away. Corners of flat-shaded faces are welded
// by position, so the faces of a faceted model meet along their edges. Edges with a face on
// one side only (the border of a grass blade, a leaf or the ground) are left out: thin sheets
// and the ground's border show little against what lies behind them, and they would be most
// of the lines to draw.
class MeshEdges {
public:
    explicit MeshEdges(const models::MeshData& mesh);

    // Appends the silhouette seen from `eye`, in the mesh's own coordinates. Its corners are
    // those of the face turned towards the eye, so a line over it is lit as the surface beside.
    void appendOutline(glm::vec3 eye, std::vector<OutlineEdge>& outline) const;

    glm::vec3 position(std::uint32_t corner) const { return positions_[corner]; }
    glm::vec3 normal(std::uint32_t corner) const { return normals_[corner]; }
    std::size_t pointCount() const { return pointCount_; }
    std::size_t edgeCount() const { return edges_.size(); }

private:
    static constexpr std::uint32_t noFace = 0xffffffffu; // While an edge has met one face

    struct Plane {
        glm::vec3 normal; // Not unit: only the side the eye is on counts
        float offset;
    };
    struct Edge {
        std::uint32_t faces[2];
        std::uint32_t corners[4]; // The edge's corners in the first face, then the second
        std::uint32_t points[2];  // Of corners[0] and corners[1]
    };

    bool faces(std::uint32_t face, glm::vec3 eye) const {
        const Plane& plane = planes_[face];
        return glm::dot(plane.normal, eye) > plane.offset;
    }

    std::vector<glm::vec3> positions_; // By corner
    std::vector<glm::vec3> normals_;   // By corner
    std::vector<Plane> planes_;        // By face
    std::vector<Edge> edges_;
    std::size_t pointCount_ = 0;
};

} // namespace nh::gl
