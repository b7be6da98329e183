#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace nh::gl {

// An off-screen image to draw into and then sample: an RGBA8 colour texture with linear
// filtering (so that drawing it larger scales it up smoothly) and, if asked, a depth buffer.
class RenderTarget {
public:
    explicit RenderTarget(bool withDepth) : withDepth_(withDepth) {}
    ~RenderTarget() { release(); }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Binds it for drawing at this size (reallocated when the size changes) and sets the
    // viewport. false, with nothing bound, when the GL cannot make it: draw elsewhere then.
    bool bind(glm::ivec2 size);
    void bindTexture(int unit) const;
    glm::ivec2 size() const { return size_; }
    GLuint framebuffer() const { return framebuffer_; }
    void release();

private:
    bool allocate(glm::ivec2 size);

    bool withDepth_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
};

} // namespace nh::gl
