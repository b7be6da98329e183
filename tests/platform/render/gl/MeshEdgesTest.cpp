#include "platform/render/gl/MeshEdges.h"
#include "platform/render/gl/MeshFactory.h"

#include <cmath>
#include <gtest/gtest.h>

namespace nh::gl {
namespace {

std::vector<OutlineEdge> silhouette(render::MeshKind kind, glm::vec3 eye) {
    const MeshData data = MeshFactory::build(kind);
    std::vector<OutlineEdge> outline;
    MeshEdges(data).appendOutline(eye, outline);
    return outline;
}

TEST(MeshEdges, AFacetedCubesSilhouetteFollowsItsOuterEdgesSeenFromAnywhere) {
    // Its faces are flat-shaded (corners of their own) and split in 2 x 2 cells: welded, the
    // silhouette runs along the cube's edges, two segments to an edge.
    struct View {
        glm::vec3 eye;
        std::size_t cubeEdges;
    };
    for (const View view : {View{{0, 0, 5}, 4}, View{{5, 5, 5}, 6}, View{{-3, 4, 0.0f}, 6}}) {
        const MeshData data = MeshFactory::build(render::MeshKind::Cube);
        std::vector<OutlineEdge> outline;
        MeshEdges(data).appendOutline(view.eye, outline);
        EXPECT_EQ(outline.size(), 2 * view.cubeEdges) << view.eye.x << ", " << view.eye.y;
        for (const OutlineEdge& edge : outline) {
            for (const std::uint32_t corner : edge.corner) {
                const MeshVertex& vertex = data.vertices[corner];
                // On an edge of the cube: two coordinates at a face.
                const glm::vec3 atFace = glm::step(glm::vec3(0.49f), glm::abs(vertex.position));
                EXPECT_GE(atFace.x + atFace.y + atFace.z, 2.0f);
                // Taken from the face turned towards the eye, so the line is lit as it is.
                EXPECT_GT(glm::dot(vertex.normal, view.eye - vertex.position), 0.0f);
            }
            EXPECT_NE(edge.point[0], edge.point[1]);
        }
    }
}

TEST(MeshEdges, ASmoothSpheresSilhouetteIsTheRingFacingAcrossTheView) {
    const std::vector<OutlineEdge> outline = silhouette(render::MeshKind::Sphere, {0, 0, 40});
    const MeshData data = MeshFactory::build(render::MeshKind::Sphere);
    ASSERT_FALSE(outline.empty());
    for (const OutlineEdge& edge : outline) {
        for (const std::uint32_t corner : edge.corner) {
            // Within a band of rings around the sphere's middle as seen along z.
            EXPECT_LT(std::abs(data.vertices[corner].position.z), 0.2f);
        }
    }
}

TEST(MeshEdges, SheetsHaveNoSilhouette) {
    // A quad's and a plane's only edges are their borders, with a face on one side.
    EXPECT_TRUE(silhouette(render::MeshKind::Quad, {0.3f, 0.2f, 3}).empty());
    EXPECT_TRUE(silhouette(render::MeshKind::Plane, {0, 2, 3}).empty());
}

TEST(MeshEdges, DegenerateFacesAndEmptyMeshesGiveNothing) {
    MeshData data;
    data.vertices = {
        {{0, 0, 0}, {0, 0, 1}, {}}, {{1, 0, 0}, {0, 0, 1}, {}}, {{2, 0, 0}, {0, 0, 1}, {}}};
    data.indices = {0, 1, 2, 2, 1, 0};
    std::vector<OutlineEdge> outline;
    MeshEdges edges(data);
    edges.appendOutline({0, 0, 1}, outline);
    EXPECT_TRUE(outline.empty());
    EXPECT_EQ(edges.edgeCount(), 0u);
    MeshEdges(MeshData{}).appendOutline({0, 0, 1}, outline);
    EXPECT_TRUE(outline.empty());
}

} // namespace
} // namespace nh::gl
