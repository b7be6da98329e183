#pragma once

#include "platform/render/gl/FullScreenTriangle.h"
#include "platform/render/gl/GlProgram.h"

#include <glm/glm.hpp>

namespace nh::gl {

// The black-and-white look: the scene is drawn into an off-screen image of the view's size,
// then copied to the screen through a grey tone curve.
class GreyscalePass {
public:
    GreyscalePass();
    ~GreyscalePass();
    GreyscalePass(const GreyscalePass&) = delete;
    GreyscalePass& operator=(const GreyscalePass&) = delete;

    void beginScene(glm::ivec2 size);      // Binds the off-screen image; resized on demand
    void finish(GLuint screenFramebuffer); // Draws the grey image to the screen

private:
    void resize(glm::ivec2 size);
    void release();

    GlProgram program_;
    FullScreenTriangle triangle_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
};

} // namespace nh::gl
