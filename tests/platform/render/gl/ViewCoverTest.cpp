/*
 * Checks which meshes of a frame hide the sky, on hand-built frames that need no window. One test
 * asks coversView whether a mesh fills the whole view; the other two ask openPart for the pixel
 * box where sky can still show. Both take the frame and a matrix built from its camera, so the
 * matrix must be made again whenever the camera moves. The box may be larger than the true gap but
 * not smaller, or sky that can be seen would be cut away.
 */
#include "platform/render/gl/ViewCover.h"

#include "platform/render/RenderCamera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace nh::gl {
namespace {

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
    // The camera stands at z 5 looking down -z, so the backdrop at z -6 is 11 away. Moved to x 20
    // it starts at x -2 and leaves the left of the view bare; at z 10 it is behind the eye; at z
    // -200 it is 205 away, past the far plane at 100.
    const CoverCase cases[] = {
        {"a noise colour's backdrop", flat(MeshKind::Quad, {0, 1.5f, -6}, {44, 28, 1}), true},
        {"a backdrop a little too small", flat(MeshKind::Quad, {0, 1.5f, -6}, {22, 12, 1}), false},
        {"a backdrop off to one side", flat(MeshKind::Quad, {20, 1.5f, -6}, {44, 28, 1}), false},
        {"a see-through backdrop", flat(MeshKind::Quad, {0, 1.5f, -6}, {44, 28, 1}, 0.9f), false},
        {"a backdrop behind the camera", flat(MeshKind::Quad, {0, 1.5f, 10}, {44, 28, 1}), false},
        {"a backdrop beyond the far plane", flat(MeshKind::Quad, {0, 1.5f, -200}, {2000, 2000, 1}),
         false},
        {"the ground below the horizon", flat(MeshKind::Plane, {0, 0, 0}, {500, 1, 500}), false},
        {"a ceiling-high wall", flat(MeshKind::Cube, {0, 1.5f, -6}, {44, 28, 1}), true},
    };
    for (const CoverCase& c : cases) {
        frame.meshes = {c.mesh};
        EXPECT_EQ(ViewCover::coversView(frame, viewProjection, viewport), c.covers) << c.what;
    }
    // A plane seen from straight above, filling the view, covers it as a quad does.
    frame.camera.position = {0, 10, 0};
    // Turning -90 degrees about x takes the view from -z to -y, straight down, so the plane 10
    // units below faces the camera.
    frame.camera.rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    const glm::mat4 fromAbove =
        render::projectionMatrix(frame.camera, viewport) * render::viewMatrix(frame.camera);
    frame.meshes = {flat(MeshKind::Plane, {0, 0, 0}, {40, 1, 40})};
    EXPECT_TRUE(ViewCover::coversView(frame, fromAbove, viewport));
    // Any covering mesh of several will do.
    frame.meshes.insert(frame.meshes.begin(), flat(MeshKind::Sphere, {0, 0, 0}, {1, 1, 1}));
    EXPECT_TRUE(ViewCover::coversView(frame, fromAbove, viewport));
}

// A wall as wide as the view, built as the scenes build it: four boxes round a window.
std::vector<render::MeshDraw> wallWithWindow(float windowWidth, float windowHeight) {
    using render::MeshKind;
    // With a 3 by 1.5 window the hole runs from x -1.5 to 1.5 and y 1.25 to 2.75. The top and
    // bottom boxes are 35 wide and reach over the side boxes, so the corners have no gap. The
    // depth of 0.2 puts the faces at z -3.9 and -4.1.
    const float border = 16, y = 2, z = -4;
    const float w = windowWidth, h = windowHeight;
    return {
        flat(MeshKind::Cube, {0, y + h / 2 + border / 2, z}, {w + 2 * border, border, 0.2f}),
        flat(MeshKind::Cube, {0, y - h / 2 - border / 2, z}, {w + 2 * border, border, 0.2f}),
        flat(MeshKind::Cube, {-w / 2 - border / 2, y, z}, {border, h, 0.2f}),
        flat(MeshKind::Cube, {w / 2 + border / 2, y, z}, {border, h, 0.2f}),
    };
}

TEST(ViewCover, TheSkyIsLeftOnlyWhereItCanShowPastTheWallsAtTheViewsEdges) {
    render::RenderFrame frame;
    frame.camera.position = {0, 1.5f, 3};
    frame.camera.farPlane = 100;
    const glm::ivec2 viewport(1280, 720);
    const glm::mat4 viewProjection = render::projectionMatrix(frame.camera, glm::vec2(viewport)) *
                                     render::viewMatrix(frame.camera);
    // Dividing by w gives -1 to 1, which becomes pixels from the bottom left: a point at 0, 0
    // lands on 640, 360.
    const auto pixel = [&](glm::vec3 world) {
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        return (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * glm::vec2(viewport);
    };
    frame.meshes = wallWithWindow(3, 1.5f);
    ViewCover::Box open = ViewCover::openPart(frame, viewProjection, viewport);
    // What shows through the window: where its front and back openings overlap on screen.
    const glm::vec2 low = glm::max(pixel({-1.5f, 1.25f, -3.9f}), pixel({-1.5f, 1.25f, -4.1f}));
    const glm::vec2 high = glm::min(pixel({1.5f, 2.75f, -3.9f}), pixel({1.5f, 2.75f, -4.1f}));
    // The camera looks straight through the hole, so the back rim, being farther away, is the
    // smaller on screen and bounds the sky that shows. The box must take in all of it.
    EXPECT_LE(open.x, low.x);
    EXPECT_LE(open.y, low.y);
    EXPECT_GE(open.x + open.width, high.x);
    EXPECT_GE(open.y + open.height, high.y);
    // And no more than the front opening, the larger one.
    const glm::vec2 front = pixel({1.5f, 2.75f, -3.9f}) - pixel({-1.5f, 1.25f, -3.9f});
    EXPECT_LE(open.width, front.x + 2);
    EXPECT_LE(open.height, front.y + 2);

    // A see-through pane, or a mesh of another shape, hides nothing: the sky goes to the top.
    frame.meshes[0].material.color.a = 0.5f;
    // meshes[0] is the box above the window, so once it stops counting nothing hides the sky
    // between the window and the view's top edge.
    open = ViewCover::openPart(frame, viewProjection, viewport);
    EXPECT_EQ(open.y + open.height, viewport.y);
    frame.meshes[0].material.color.a = 1;
    frame.meshes[0].mesh = render::MeshKind::Sphere;
    open = ViewCover::openPart(frame, viewProjection, viewport);
    EXPECT_EQ(open.y + open.height, viewport.y);

    // Nothing in the way: the whole view.
    frame.meshes.clear();
    open = ViewCover::openPart(frame, viewProjection, viewport);
    EXPECT_EQ(open.x, 0);
    EXPECT_EQ(open.y, 0);
    EXPECT_EQ(open.width, viewport.x);
    EXPECT_EQ(open.height, viewport.y);
}

TEST(ViewCover, GroundSeenFromAboveItsHillsHidesTheSkyBelowItsFarEdge) {
    render::RenderFrame frame;
    frame.camera.farPlane = 100;
    const glm::ivec2 viewport(1280, 720);
    // The patch spans x -22 to 22 and z -28 to 16. Its height of 3 times the amplitude 0.1 gives
    // the 0.3, so a camera at 1.5 is above the hills, one at 0.2 is not, and x 30 is off the
    // patch.
    render::MeshDraw meadow = flat(render::MeshKind::TerrainPatch, {0, 0, -6}, {44, 3, 44});
    meadow.terrain.heightAmplitude = 0.1f; // Hills up to 0.3 high
    struct Case {
        const char* what;
        glm::vec3 camera;
        bool cut;
    };
    const Case cases[] = {
        {"standing over the meadow", {0, 1.5f, 8}, true},
        {"beside it", {30, 1.5f, 8}, false},
        {"down among its hills", {0, 0.2f, 8}, false},
    };
    for (const Case& c : cases) {
        frame.camera.position = c.camera;
        frame.meshes = {meadow};
        const glm::mat4 viewProjection =
            render::projectionMatrix(frame.camera, glm::vec2(viewport)) *
            render::viewMatrix(frame.camera);
        const ViewCover::Box open = ViewCover::openPart(frame, viewProjection, viewport);
        // Ground may only raise the bottom of the box: the top stays at the view's edge in each
        // case, and without a cut the bottom stays at 0.
        EXPECT_EQ(open.y + open.height, viewport.y) << c.what;
        if (!c.cut) {
            EXPECT_EQ(open.y, 0) << c.what;
            continue;
        }
        // Never above the floor under the lowest dip at the far edge; a little below it at
        // the view's sides, where that floor's outline narrows.
        const glm::vec4 clip = viewProjection * glm::vec4(0, -0.3f, -28, 1);
        const float edge = (clip.y / clip.w + 1.0f) * 0.5f * static_cast<float>(viewport.y);
        EXPECT_LE(static_cast<float>(open.y), edge) << c.what;
        EXPECT_GT(static_cast<float>(open.y), edge - 40.0f) << c.what;
    }
}

} // namespace
} // namespace nh::gl
