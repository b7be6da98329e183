#pragma once

#include "platform/render/RenderFrame.h"

#include <glm/glm.hpp>

namespace nh::gl {

// Whether an opaque flat mesh (a quad or a plane) fills the whole view in front of the far
// plane, as the backdrop of a noise colour or a heartbeat's glow does. Nothing behind it can
// show then, so the sky is not drawn at all: its pixels would all fail the depth test, but a
// software rasteriser still pays for testing each of them.
class ViewCover {
public:
    static bool coversView(const render::RenderFrame& frame, const glm::mat4& viewProjection);

private:
    static bool covers(const render::MeshDraw& mesh, const glm::mat4& viewProjection);
};

} // namespace nh::gl
