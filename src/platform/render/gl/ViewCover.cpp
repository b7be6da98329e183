#include "platform/render/gl/ViewCover.h"

#include "platform/render/gl/SurfacePass.h"

#include <array>

namespace nh::gl {
namespace {

// The view's corners must lie this far inside the mesh's outline (in normalised device
// coordinates, a few pixels), so that rounding at an edge never leaves a line of sky undrawn.
constexpr float margin = 0.01f;
// In front of the far plane by more than the depth buffer's rounding: the sky is drawn there.
constexpr float farLimit = 0.9999f;

} // namespace

bool ViewCover::covers(const render::MeshDraw& mesh, const glm::mat4& viewProjection) {
    std::array<glm::vec2, 4> local;
    if (mesh.mesh == render::MeshKind::Quad) {
        local = {glm::vec2(-0.5f, -0.5f), {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    } else if (mesh.mesh == render::MeshKind::Plane) {
        local = {glm::vec2(-0.5f, -0.5f), {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    } else {
        return false;
    }
    const glm::mat4 toClip = viewProjection * mesh.world;
    std::array<glm::vec2, 4> outline;
    for (std::size_t i = 0; i < local.size(); ++i) {
        const glm::vec4 corner = mesh.mesh == render::MeshKind::Quad
                                     ? glm::vec4(local[i], 0.0f, 1.0f)
                                     : glm::vec4(local[i].x, 0.0f, local[i].y, 1.0f);
        const glm::vec4 clip = toClip * corner;
        // Every corner between the near and the far plane: a clipped corner may cut a hole.
        if (clip.w <= 0.0f || clip.z < -clip.w || clip.z > farLimit * clip.w) {
            return false;
        }
        outline[i] = glm::vec2(clip) / clip.w;
    }
    // The outline is convex; the view's corners are inside it when each lies on the same side
    // of every edge (whichever way the outline winds).
    float winding = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        const glm::vec2 edge = b - a;
        const float length = glm::length(edge);
        if (length <= 0.0f) {
            return false;
        }
        for (const glm::vec2 corner : {glm::vec2(-1, -1), {1, -1}, {1, 1}, {-1, 1}}) {
            const glm::vec2 to = corner - a;
            const float side = (edge.x * to.y - edge.y * to.x) / length;
            if (winding == 0.0f) {
                winding = side >= 0.0f ? 1.0f : -1.0f;
            }
            if (side * winding < margin) {
                return false;
            }
        }
    }
    return true;
}

bool ViewCover::coversView(const render::RenderFrame& frame, const glm::mat4& viewProjection) {
    for (const render::MeshDraw& mesh : frame.meshes) {
        if (!SurfacePass::isBlended(mesh.material) && covers(mesh, viewProjection)) {
            return true;
        }
    }
    return false;
}

} // namespace nh::gl
