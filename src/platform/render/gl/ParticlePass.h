#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/ProceduralAssets.h"

namespace nh::gl {

// Particle batches as point sprites: one vertex per particle, sized in the vertex shader
// (far cheaper than quads on a software rasteriser, where the cost is per primitive); rain as
// thin streaks along its motion and ripples as flat rings, one instanced quad each.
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
    ProceduralAssets& assets_;
    GlProgram program_;
    GlProgram streaks_;
    GlProgram ripples_;
    GLuint vertexArray_ = 0;
    GLuint quadArray_ = 0; // The particles as instances
    GLuint vertexBuffer_ = 0;
    std::size_t capacity_ = 0; // Particles the buffer holds
};

} // namespace nh::gl
