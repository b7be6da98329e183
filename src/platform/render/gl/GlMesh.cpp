/*
 * Uploads a mesh's vertices and triangle indices once, then draws them as triangles or, through
 * drawLines, as lines chosen by the caller. Two vertex arrays read the same vertex buffer; each
 * keeps its own element buffer binding, so the two kinds of drawing don't disturb each other.
 * Making, drawing and destroying a mesh all need the GL context current.
 */
#include "platform/render/gl/GlMesh.h"

#include <cstddef>

namespace nh::gl {

GlMesh::GlMesh(const MeshData& data)
    : edges_(data), indexCount_(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vertexArray_);
    glGenVertexArrays(1, &lineArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    bindVertices();
    glBindVertexArray(lineArray_);
    // Must be bound before bindVertices, whose attribute pointers record the buffer bound at that
    // moment. No element buffer is set here; drawLines supplies it.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    bindVertices();
    glBindVertexArray(0);
}

void GlMesh::bindVertices() const {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &lineArray_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlMesh::draw() const {
    glBindVertexArray(vertexArray_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

void GlMesh::drawLines(GLuint lines, std::size_t first, GLsizei count) const {
    glBindVertexArray(lineArray_);
    // The vertex array stores this binding, so made on vertexArray_ it would replace the
    // triangles' indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, lines);
    // The offset is in bytes: first = 6 starts at byte 24.
    glDrawElements(GL_LINES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

} // namespace nh::gl
