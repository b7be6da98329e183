/*
 * Builds frames from hand-placed meshes and compares the answer of ViewCover::coversView with the
 * one expected. The frame carries the camera and the meshes, while the view-projection matrix is
 * computed from that same camera and passed separately, so it has to be rebuilt whenever the
 * camera moves. A table of frames with one mesh each comes first, then a view from above with one
 * mesh and with two.
 */
#include "platform/render/gl/ViewCover.h"

#include "platform/render/RenderCamera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace nh::gl {
namespace {

// The mesh is scaled before it is moved, so the position stays in world units whatever the scale.
render::MeshDraw flat(render::MeshKind kind, glm::vec3 position, glm::vec3 scale,
                      float alpha = 1.0f) {
    render::MeshDraw draw;
    draw.mesh = kind;
    draw.world = glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
    draw.material.color.a = alpha;
    return draw;
}

struct CoverCase {
    const char* what;
    render::MeshDraw mesh;
    bool covers;
};

TEST(ViewCover, OnlyAnOpaqueFlatMeshFillingTheViewInFrontOfTheFarPlaneHidesTheSky) {
    render::RenderFrame frame;
    frame.camera.position = {0, 1.5f, 5};
    frame.camera.farPlane = 100;
    const glm::vec2 viewport(1280, 720);
    const glm::mat4 viewProjection =
        render::projectionMatrix(frame.camera, viewport) * render::viewMatrix(frame.camera);
    using render::MeshKind;
    // The camera is at z = 5 and looks along -z: a backdrop at z = -6 is 11 units ahead, one at z
    // = 10 is behind it. The one at z = -200 is 205 units away, past the far plane at 100, and is
    // made 2000 wide so that its size is not what rules it out.
    const CoverCase cases[] = {
        {"a noise colour's backdrop", flat(MeshKind::Quad, {0, 1.5f, -6}, {44, 28, 1}), true},
        {"a backdrop a little too small", flat(MeshKind::Quad, {0, 1.5f, -6}, {22, 12, 1}), false},
        {"a backdrop off to one side", flat(MeshKind::Quad, {20, 1.5f, -6}, {44, 28, 1}), false},
        {"a see-through backdrop", flat(MeshKind::Quad, {0, 1.5f, -6}, {44, 28, 1}, 0.9f), false},
        {"a backdrop behind the camera", flat(MeshKind::Quad, {0, 1.5f, 10}, {44, 28, 1}), false},
        {"a backdrop beyond the far plane", flat(MeshKind::Quad, {0, 1.5f, -200}, {2000, 2000, 1}),
         false},
        {"the ground below the horizon", flat(MeshKind::Plane, {0, 0, 0}, {500, 1, 500}), false},
        {"a ceiling-high wall, but a box", flat(MeshKind::Cube, {0, 1.5f, -6}, {44, 28, 1}), false},
    };
    for (const CoverCase& c : cases) {
        frame.meshes = {c.mesh};
        EXPECT_EQ(ViewCover::coversView(frame, viewProjection), c.covers) << c.what;
    }
    // A plane seen from straight above, filling the view, covers it as a quad does.
    frame.camera.position = {0, 10, 0};
    // Turning by -90 degrees about x takes the forward direction from -z to -y, so the camera
    // looks straight down at the plane 10 units below it.
    frame.camera.rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    const glm::mat4 fromAbove =
        render::projectionMatrix(frame.camera, viewport) * render::viewMatrix(frame.camera);
    frame.meshes = {flat(MeshKind::Plane, {0, 0, 0}, {40, 1, 40})};
    EXPECT_TRUE(ViewCover::coversView(frame, fromAbove));
    // Any covering mesh of several will do.
    frame.meshes.insert(frame.meshes.begin(), flat(MeshKind::Sphere, {0, 0, 0}, {1, 1, 1}));
    EXPECT_TRUE(ViewCover::coversView(frame, fromAbove));
}

} // namespace
} // namespace nh::gl
