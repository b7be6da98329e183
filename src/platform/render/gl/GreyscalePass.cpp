/*
 * Turns a colour scene grey in two steps: the scene is rendered into a texture with its own depth
 * buffer, then a full-screen triangle samples that texture and writes its luma, with a little more
 * contrast, to the target framebuffer. beginScene must come before the scene's draws and finish
 * after them, as both work by changing the bound framebuffer. The GL objects are owned here and
 * replaced together when the size changes, so a GL context must be current from construction to
 * destruction.
 */
#include "platform/render/gl/GreyscalePass.h"

#include <stdexcept>

namespace nh::gl {
namespace {

// The curve darkens the lower half and lifts the upper: 0.25 becomes about 0.217, while 0, 0.5 and
// 1 stay put.
constexpr const char* fragmentSource = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
void main() {
    vec3 color = texture(uScene, vUv).rgb;
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    // A gentle S-curve keeps the grey picture from looking flat.
    grey = mix(grey, grey * grey * (3.0 - 2.0 * grey), 0.35);
    fragColor = vec4(vec3(grey), 1.0);
}
)";

} // namespace

GreyscalePass::GreyscalePass() : program_(FullScreenTriangle::vertexSource, fragmentSource) {}

GreyscalePass::~GreyscalePass() {
    release();
}

void GreyscalePass::release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    // GL ignores zero names on deletion, so a second release does nothing, and the zero makes
    // beginScene rebuild.
    framebuffer_ = color_ = depth_ = 0;
}

void GreyscalePass::resize(glm::ivec2 size) {
    release();
    size_ = size;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; without this the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("off-screen image for the black-and-white pass is incomplete");
    }
}

void GreyscalePass::beginScene(glm::ivec2 size) {
    if (size != size_ || framebuffer_ == 0) {
        resize(size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GreyscalePass::finish(GLuint screenFramebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    program_.use();
    glUniform1i(program_.uniform("uScene"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    triangle_.draw();
}

} // namespace nh::gl
