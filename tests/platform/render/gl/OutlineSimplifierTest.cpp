/*
 * Checks how the outline segments of a mesh are joined into longer screen lines, and how many
 * visible pixels and what depth each line is given. Constructing a Seen does all the work: it
 * builds the mesh, collects the silhouette edges as seen from the eye, and hands them with the
 * clip matrix to the simplifier. The tests then only look at the resulting lines, whose corners
 * index the mesh's own vertices.
 */
#include "platform/render/gl/OutlineSimplifier.h"

#include "platform/render/gl/MeshFactory.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace nh::gl {
namespace {

constexpr glm::vec2 kView{1280, 720};

// A mesh seen from in front along -z through a 60 degree lens, placed by `world`.
struct Seen {
    MeshData data;
    // Must stay declared after data: members are initialised in declaration order, and the edges
    // are built from the mesh.
    MeshEdges edges;
    std::vector<OutlineLine> lines;
    glm::mat4 toClip;

    Seen(render::MeshKind kind, const glm::mat4& world)
        : data(MeshFactory::build(kind)), edges(data) {
        const glm::vec3 eye(0, 0, 5);
        toClip = glm::perspective(glm::radians(60.0f), kView.x / kView.y, 0.3f, 100.0f) *
                 glm::lookAt(eye, glm::vec3(0), glm::vec3(0, 1, 0)) * world;
        std::vector<OutlineEdge> outline;
        // The silhouette is sought among untransformed vertices, so the eye is taken back into the
        // mesh's space.
        edges.appendOutline(glm::vec3(glm::inverse(world) * glm::vec4(eye, 1)), outline);
        OutlineSimplifier().append(outline, edges, toClip, kView, lines);
    }
};

glm::mat4 turned(glm::vec3 at, float scale, float degrees) {
    return glm::scale(
        glm::rotate(glm::translate(glm::mat4(1), at), glm::radians(degrees), glm::vec3(0, 0, 1)),
        glm::vec3(scale));
}

TEST(OutlineSimplifier, EdgesAlongOneLineOnScreenBecomeOneLine) {
    // A cube face-on, turned about the view: its silhouette is four straight sides of two
    // segments each.
    const Seen cube(render::MeshKind::Cube, turned({0, 0, 0}, 1, 20));
    ASSERT_EQ(cube.lines.size(), 4u);
    for (const OutlineLine& line : cube.lines) {
        // The near face is 4.5 from the eye and 360 is half the view's height, so a side of length
        // 1 spans 1 / 4.5 / 0.577 * 360, about 139 pixels.
        EXPECT_NEAR(line.pixels, 1.0f / (5.0f - 0.5f) / std::tan(glm::radians(30.0f)) * 360, 3);
        EXPECT_NEAR(line.depth, 4.5f, 0.01f);
    }
}

TEST(OutlineSimplifier, ARoundSilhouetteKeepsItsCornersUntilTheyAreTooSmallToSee) {
    const std::size_t ring = Seen(render::MeshKind::Sphere, turned({0, 0, 0}, 3, 0)).lines.size();
    EXPECT_GE(ring, 16u) << "every segment of a large sphere's rim";
    const std::size_t small =
        Seen(render::MeshKind::Sphere, turned({0, 0, 0}, 0.02f, 0)).lines.size();
    EXPECT_LT(small, 8u) << "a sphere a few pixels across";
}

TEST(OutlineSimplifier, WhatCannotShowIsLeftOutOrCountsForNothing) {
    EXPECT_TRUE(Seen(render::MeshKind::Cube, turned({40, 0, 0}, 1, 20)).lines.empty())
        << "beside the view";
    EXPECT_TRUE(Seen(render::MeshKind::Cube, turned({0, 0, 20}, 1, 20)).lines.empty())
        << "behind the eye";
    // A face-on cube's sides run along rows and columns: nothing to soften.
    for (const OutlineLine& line : Seen(render::MeshKind::Cube, turned({0, 0, 0}, 1, 0)).lines) {
        EXPECT_EQ(line.pixels, 0.0f);
    }
    // Half off the view: only what is inside counts.
    const Seen edge(render::MeshKind::Cube, turned({4.62f, 0, 0}, 1, 20));
    int clipped = 0;
    for (const OutlineLine& line : edge.lines) {
        const auto pixel = [&](std::uint32_t corner) {
            const glm::vec4 clip = edge.toClip * glm::vec4(edge.data.vertices[corner].position, 1);
            return (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * kView;
        };
        const float whole = glm::distance(pixel(line.corner[0]), pixel(line.corner[1]));
        EXPECT_LE(line.pixels, whole + 0.01f);
        // A line wholly outside but listed with zero pixels would be counted here too, so the
        // expected two also requires such lines to be left out.
        clipped += line.pixels < 0.8f * whole ? 1 : 0;
    }
    EXPECT_EQ(clipped, 2) << "the top and the bottom";
}

TEST(OutlineSimplifier, ALineThroughTheNearPlaneIsKeptWhole) {
    // A long box reaching past the eye: its sides cross the near plane.
    const Seen box(
        render::MeshKind::Cube,
        glm::scale(glm::translate(glm::mat4(1), {0.8f, -0.6f, 0}), glm::vec3(0.3f, 0.3f, 20)) *
            glm::rotate(glm::mat4(1), glm::radians(10.0f), glm::vec3(0, 0, 1)));
    ASSERT_FALSE(box.lines.empty());
    bool reachesPast = false;
    for (const OutlineLine& line : box.lines) {
        for (const std::uint32_t corner : line.corner) {
            // The box is stretched 20 times along z, so a corner beyond 0.4 lies past 8 in the
            // world, behind the eye at 5. The line must keep that corner and still count its
            // visible part.
            reachesPast =
                reachesPast || (box.data.vertices[corner].position.z > 0.4f && line.pixels > 0.0f);
        }
    }
    EXPECT_TRUE(reachesPast);
}

} // namespace
} // namespace nh::gl
