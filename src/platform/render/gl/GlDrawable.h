#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace nh::gl {

// The size of the surface the current OpenGL context actually draws to, as the window
// system reports it. It can differ from the window toolkit's idea: a full-screen request with
// no window manager to carry it out leaves the window at its old size while the toolkit
// already reports the screen's, and a viewport of that size would show only a corner.
class GlDrawable {
public:
    // Only on X11 with a GLX context (SDL's default there); nothing when there is no
    // current context.
    static std::optional<glm::ivec2> currentSize();
};

} // namespace nh::gl
