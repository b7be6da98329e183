#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/ProceduralAssets.h"
#include "platform/render/gl/ProgramSlot.h"

#include <array>

namespace nh::gl {

// Particle batches as point sprites: one vertex per particle, sized in the vertex shader
// (far cheaper than quads on a software rasteriser, where the cost is per primitive); rain as
// thin streaks along its motion, hailstones as balls smeared along theirs and ripples as flat
// rings, one instanced quad each. Each kind's program is made when a batch of that kind first
// comes: software GL keeps about a megabyte for every program, and most scenes have no rain.
class ParticlePass {
public:
    explicit ParticlePass(ProceduralAssets& assets);
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    // lookScale: pixels of the full-size scene per pixel drawn (above 1 when the scene is
    // drawn smaller than usual, to be scaled up).
    void begin(const glm::mat4& viewProjection, const glm::mat4& projection,
               glm::vec2 viewportPixels, float lookScale);
    void draw(const render::ParticleBatch& batch);

private:
    enum Kind { Sprites, Streaks, Ripples, Pellets, kindCount };
    // The kind's program in use, made on first use, with this frame's uniforms set.
    GlProgram& use(Kind kind);

    ProceduralAssets& assets_;
    std::array<ProgramSlot, kindCount> programs_;
    std::array<unsigned, kindCount> uniformsFrame_{}; // The frame each program's uniforms are for
    unsigned frame_ = 0;
    glm::mat4 viewProjection_{1.0f};
    glm::vec2 viewportPixels_{0.0f}; // In full-size scene pixels
    float pixelsPerUnit_ = 1;
    float lookScale_ = 1;
    float maxPointSize_ = 64;
    GLuint vertexArray_ = 0;
    GLuint quadArray_ = 0; // The particles as instances
    GLuint vertexBuffer_ = 0;
    std::size_t capacity_ = 0; // Particles the buffer holds
};

} // namespace nh::gl
