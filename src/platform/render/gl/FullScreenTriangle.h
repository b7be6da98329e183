#pragma once

#include <epoxy/gl.h>

namespace nh::gl {

// One triangle covering the view, made in the vertex shader from gl_VertexID; the core
// profile still wants a vertex array bound, so this owns an empty one.
class FullScreenTriangle {
public:
    // Vertex shader that passes vNdc (-1..1) and vUv (0..1) on. Both are linear in screen
    // space (w is 1), so they are interpolated without the perspective divide, which a software
    // rasteriser would otherwise do for every pixel of the window (a tenth of the pass).
    static constexpr const char* vertexSource = R"(#version 330 core
noperspective out vec2 vNdc;
noperspective out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    vUv = corner;
    gl_Position = vec4(vNdc, 0.0, 1.0);
}
)";

    FullScreenTriangle() { glGenVertexArrays(1, &vertexArray_); }
    ~FullScreenTriangle() { glDeleteVertexArrays(1, &vertexArray_); }
    FullScreenTriangle(const FullScreenTriangle&) = delete;
    FullScreenTriangle& operator=(const FullScreenTriangle&) = delete;

    void draw() const {
        glBindVertexArray(vertexArray_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

private:
    GLuint vertexArray_ = 0;
};

} // namespace nh::gl
