#include "platform/render/gl/ParticlePass.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace nh::gl {
namespace {

constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRotation;
uniform mat4 uViewProjection;
uniform float uPixelsPerUnit;   // Pixels covered by one world unit at one unit of depth
uniform float uMaxPointSize;
out vec4 vColor;
flat out vec2 vTurn; // cos and sin of the rotation
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    float pixels = aSize * uPixelsPerUnit / max(gl_Position.w, 1e-3);
    // Below two pixels a sprite would shimmer: keep it two pixels and fade it instead.
    float coverage = clamp(pixels / 2.0, 0.0, 1.0);
    gl_PointSize = clamp(pixels, 2.0, uMaxPointSize);
    vColor = vec4(aColor.rgb, aColor.a * coverage);
    vTurn = vec2(cos(aRotation), sin(aRotation));
}
)";

constexpr const char* fragmentSource = R"(#version 330 core
in vec4 vColor;
flat in vec2 vTurn;
out vec4 fragColor;
uniform sampler2D uTexture; // Clamped, clear at its edges: turned corners read nothing
void main() {
    vec2 p = gl_PointCoord - 0.5;
    vec2 uv = vec2(vTurn.x * p.x - vTurn.y * p.y, vTurn.y * p.x + vTurn.x * p.y) + 0.5;
    vec4 texel = texture(uTexture, uv);
    fragColor = vec4(vColor.rgb * texel.rgb, vColor.a * texel.a);
}
)";

struct LookStyle {
    render::TextureKind texture;
    bool additive;
};

LookStyle styleOf(render::ParticleLook look) {
    using render::ParticleLook;
    using render::TextureKind;
    switch (look) {
    case ParticleLook::RainStreak:
        return {TextureKind::Streak, false};
    case ParticleLook::Snow:
        return {TextureKind::Flake, false};
    case ParticleLook::Hail:
        return {TextureKind::SoftDisc, false};
    case ParticleLook::Leaf:
        return {TextureKind::Leaf, false};
    case ParticleLook::Spark:
        return {TextureKind::SoftDisc, true};
    case ParticleLook::Bubble:
        return {TextureKind::Ring, false};
    case ParticleLook::Firefly:
        return {TextureKind::SoftDisc, true};
    case ParticleLook::DustMote:
        return {TextureKind::SoftDisc, false};
    }
    return {TextureKind::SoftDisc, false};
}

} // namespace

ParticlePass::ParticlePass(ProceduralAssets& assets)
    : assets_(assets), program_(vertexSource, fragmentSource) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(render::Particle));
    auto attribute = [&](GLuint index, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(render::Particle, position));
    attribute(1, 1, offsetof(render::Particle, size));
    attribute(2, 4, offsetof(render::Particle, color));
    attribute(3, 1, offsetof(render::Particle, rotation));
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void ParticlePass::begin(const glm::mat4& viewProjection, const glm::mat4& projection,
                         glm::vec2 viewportPixels) {
    program_.use();
    glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform1f(program_.uniform("uPixelsPerUnit"), 0.5f * viewportPixels.y * projection[1][1]);
    GLfloat range[2] = {1.0f, 64.0f};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range);
    glUniform1f(program_.uniform("uMaxPointSize"), range[1]);
    glUniform1i(program_.uniform("uTexture"), 0);
}

void ParticlePass::draw(const render::ParticleBatch& batch) {
    if (batch.particles.empty()) {
        return;
    }
    const LookStyle style = styleOf(batch.look);
    glBlendFunc(GL_SRC_ALPHA, style.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    assets_.texture(style.texture).bind(0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const std::size_t bytes = batch.particles.size() * sizeof(render::Particle);
    if (batch.particles.size() > capacity_) {
        capacity_ = batch.particles.size();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), batch.particles.data(),
                     GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for the previous draw.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(render::Particle)),
                     nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), batch.particles.data());
    }
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(batch.particles.size()));
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace nh::gl
