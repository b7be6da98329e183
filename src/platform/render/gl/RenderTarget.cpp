/*
 * Makes, binds and frees the images of an off-screen target. bind goes on to allocate only when
 * the size differs or nothing is held, and allocate starts with release, so the old images and
 * their picture are gone before new ones are made. The GL names and size_ change together: all are
 * zero, or they describe one complete target.
 */
#include "platform/render/gl/RenderTarget.h"

namespace nh::gl {

void RenderTarget::release() {
    if (framebuffer_ != 0) {
        // Detached first: deleted while attached, both images (7 MB at 1280 x 720) were seen
        // to stay in the software driver after a rainy scene's cross-fade.
        GLint draw = 0;
        GLint read = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        // Freeing one target must not unbind another that is in use, so both bindings are put
        // back; one that points at the framebuffer about to go becomes 0.
        const auto other = [this](GLint bound) {
            return static_cast<GLuint>(bound) == framebuffer_ ? 0u : static_cast<GLuint>(bound);
        };
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other(draw));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, other(read));
    }
    // The GL ignores zero names, so releasing twice deletes nothing more, but a context must be
    // current.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    size_ = glm::ivec2(0);
}

bool RenderTarget::allocate(glm::ivec2 size) {
    release();
    // Errors left by earlier calls are dropped first, or the check below would blame them on this
    // allocation.
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (withDepth_) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    const bool complete = glGetError() == GL_NO_ERROR &&
                          glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // This also leaves size_ at zero, so the next bind tries the allocation again.
        release();
        return false;
    }
    size_ = size;
    return true;
}

bool RenderTarget::bind(glm::ivec2 size) {
    if ((size != size_ || framebuffer_ == 0) && !allocate(size)) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size.x, size.y);
    return true;
}

void RenderTarget::bindTexture(int unit) const {
    // The unit stays active afterwards; once released, color_ is 0 and this unbinds the unit's
    // texture.
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, color_);
}

} // namespace nh::gl
