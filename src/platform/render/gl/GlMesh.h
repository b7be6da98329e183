#pragma once

#include "platform/render/gl/MeshFactory.h"

#include <epoxy/gl.h>

namespace nh::gl {

// A mesh uploaded once: vertex array with position (0), normal (1) and uv (2).
class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void draw() const;

private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};

} // namespace nh::gl
