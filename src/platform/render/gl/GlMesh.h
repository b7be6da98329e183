#pragma once

#include "platform/render/gl/MeshEdges.h"
#include "platform/render/gl/MeshFactory.h"

#include <epoxy/gl.h>

namespace nh::gl {

// A mesh uploaded once: vertex array with position (0), normal (1) and uv (2), and the edges
// its silhouette can lie on, for drawing it as lines over the same vertices.
class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void draw() const;
    // `count` indices of GL_LINES from `first` in `lines`, an element buffer of this mesh's
    // vertex indices.
    void drawLines(GLuint lines, std::size_t first, GLsizei count) const;
    const MeshEdges& edges() const { return edges_; }

private:
    void bindVertices() const;

    MeshEdges edges_;
    GLuint vertexArray_ = 0;
    GLuint lineArray_ = 0; // The same vertices, with the element buffer of a frame's lines
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};

} // namespace nh::gl
