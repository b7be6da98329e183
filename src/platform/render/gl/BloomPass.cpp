#include "platform/render/gl/BloomPass.h"

#include "platform/render/gl/SceneResolution.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace nh::gl {
namespace {

constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec2 aUv;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One texel read per pixel, already scaled: nothing else runs where the glow is added.
constexpr const char* fragmentSource = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uGlow;
void main() {
    fragColor = vec4(texture(uGlow, vUv).rgb, 0.0);
}
)";

} // namespace

BloomPass::BloomPass() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

BloomPass::~BloomPass() {
    release();
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void BloomPass::release() {
    copy_.release();
    copied_ = false;
    framesToCopy_ = 0;
    glDeleteTextures(1, &texture_);
    texture_ = 0;
    textureSize_ = glm::ivec2(0);
    lastGlow_.clear();
    steady_ = false;
}

void BloomPass::draw(GLuint framebuffer, GLenum readBuffer, glm::ivec2 size, float gain) {
    const glm::ivec2 small = SceneResolution::forWindow(size, INT_MAX, kCopyPixels);
    const auto restore = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glReadBuffer(readBuffer);
        glViewport(0, 0, size.x, size.y);
    };
    // Last frame's copy is read, not this one's: that frame has been shown, so reading it
    // does not make the rasteriser finish this frame's scene half-way (which costs time and
    // a second frame's worth of the driver's memory). The glow follows the picture by a frame.
    const bool haveCopy = copied_ && copy_.size() == small;
    if (haveCopy) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, copy_.framebuffer());
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        readBack_.resize(static_cast<std::size_t>(small.x) * static_cast<std::size_t>(small.y) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, small.x, small.y, GL_RGBA, GL_UNSIGNED_BYTE, readBack_.data());
        glow_.build(readBack_.data(), small, gain);
        const bool still = holdsStill();
        lastGlow_ = glow_.pixels();
        // While nothing glows the picture is looked at only every kIdleCopyInterval frames (a
        // lamp lit then glows a few frames late), so a dark night costs a fraction of a copy a
        // frame; while the glow holds still, every kSteadyCopyInterval frames.
        const bool glows = !glow_.rectangles().empty();
        steady_ = glows && still;
        framesToCopy_ = !glows ? kIdleCopyInterval - 1 : steady_ ? kSteadyCopyInterval - 1 : 0;
        if (glows) {
            upload();
        }
    }
    copied_ = framesToCopy_ == 0 && copy_.bind(small);
    framesToCopy_ = std::max(framesToCopy_ - 1, 0);
    if (copied_) { // Before the glow is added: the copy is of the scene alone
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glReadBuffer(readBuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, small.x, small.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }
    restore();
    // Between the copies of a glow that holds still, the last one is added again.
    if ((haveCopy || steady_) && texture_ != 0 && !glow_.rectangles().empty()) {
        add();
    }
}

bool BloomPass::holdsStill() const {
    const std::vector<std::uint8_t>& now = glow_.pixels();
    if (now.size() != lastGlow_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (std::abs(now[i] - lastGlow_[i]) > kSteadyLevels) {
            return false;
        }
    }
    return true;
}

void BloomPass::add() {
    if (!program_.held()) {
        program_.make(vertexSource, fragmentSource).use();
        glUniform1i(program_->uniform("uGlow"), 0);
    }
    program_.markUsed();
    program_->use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const std::vector<float>& corners = glow_.rectangles();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)),
                 corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 2));
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND); // A full-screen pass after this one would pay for blending per pixel
}

void BloomPass::upload() {
    glActiveTexture(GL_TEXTURE0);
    if (texture_ == 0) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const glm::ivec2 size = glow_.size();
    if (size != textureSize_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     glow_.pixels().data());
        textureSize_ = size;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        glow_.pixels().data());
    }
}

} // namespace nh::gl
