#pragma once

#include <epoxy/gl.h>

namespace nh::gl {

// One triangle covering the view, made in the vertex shader from gl_VertexID; the core
// profile still wants a vertex array bound, so this owns an empty one.
class FullScreenTriangle {
public:
    // Vertex shader that passes vNdc (-1..1) and vUv (0..1) on.
    static constexpr const char* vertexSource = R"(#version 330 core
out vec2 vNdc;
out vec2 vUv;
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
