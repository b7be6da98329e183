#pragma once

#include "platform/render/RenderFrame.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace nh::gl {

// Where the sky can still show once the opaque meshes are drawn. Hidden sky is not free on a
// software rasteriser: its pixels all fail the depth test, but each of them is still tested.
// So the sky is drawn only inside `openPart`: the whole view less the bands along its edges
// that one opaque box, quad, plane or stretch of ground hides from side to side. A backdrop
// that fills the view (a noise colour's) leaves nothing, a wall with a window in it the
// window, a meadow what lies above its far edge.
class ViewCover {
public:
    // A scissor box in pixels from the lower left of the viewport.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool empty() const { return width <= 0 || height <= 0; }
    };

    static Box openPart(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                        glm::ivec2 viewport);
    static bool coversView(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                           glm::ivec2 viewport) {
        return openPart(frame, viewProjection, viewport).empty();
    }

private:
    using Outline = std::vector<glm::vec2>; // Convex, in normalised device coordinates

    // What a mesh hides on screen: the outline of a flat one or of a box, or of the floor
    // beneath a terrain patch seen from above its hills.
    static std::optional<Outline> outline(const render::MeshDraw& mesh,
                                          const render::CameraView& camera,
                                          const glm::mat4& viewProjection);
    // The height (in the mesh's own units) of that floor, or NaN where it is not covered.
    static float lowestGround(const render::MeshDraw& mesh, const render::CameraView& camera);
    static bool cut(const Outline& outline, glm::vec2& lower, glm::vec2& upper, int axis,
                    glm::vec2 margin);
};

} // namespace nh::gl
