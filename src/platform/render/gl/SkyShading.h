#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlProgram.h"

namespace nh::gl {

// The colour of the sky along a direction, as GLSL shared by the sky itself and by the fog
// of every surface, so that distant things melt into exactly the sky behind them. Both run
// it per vertex: the sky is smooth, and fog changes slowly with distance.
class SkyShading {
public:
    // Declares the sky's uniforms and `vec3 skyColour(vec3 direction)` (display space) and
    // `float vignette(vec4 clipPosition)` (the darkening towards the picture's corners).
    static const char* glsl();
    // Sets those uniforms on the program in use.
    static void setUniforms(GlProgram& program, const render::SkyState& sky);
};

} // namespace nh::gl
