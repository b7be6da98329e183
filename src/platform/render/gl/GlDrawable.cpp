/*
 * Asks GLX for the size of the drawable that is current on the calling thread.
 */
#include "platform/render/gl/GlDrawable.h"

#include <epoxy/gl.h>
#include <epoxy/glx.h>

namespace nh::gl {

std::optional<glm::ivec2> GlDrawable::currentSize() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable) {
        return std::nullopt;
    }
    // Zero to start with, so a query that writes nothing ends in nullopt, not in a random size.
    unsigned int width = 0;
    unsigned int height = 0;
    glXQueryDrawable(display, drawable, GLX_WIDTH, &width);
    glXQueryDrawable(display, drawable, GLX_HEIGHT, &height);
    if (width == 0 || height == 0) {
        return std::nullopt;
    }
    return glm::ivec2(static_cast<int>(width), static_cast<int>(height));
}

} // namespace nh::gl
