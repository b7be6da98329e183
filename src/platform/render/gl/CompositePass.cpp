/*
 * Draws the final picture with one full-screen triangle, using a program built for just the
 * effects in use. draw picks the variant from its settings through program, which compiles each
 * one when it is first needed; drawHeldOver has a shader of its own. The caller binds the textures
 * and framebuffer, and turns blending on for drawHeldOver.
 */
#include "platform/render/gl/CompositePass.h"

#include <string>

namespace nh::gl {
namespace {

// Variants rather than branches: a software rasteriser pays for both sides of a branch.
constexpr const char* fragmentSource = R"(
noperspective in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
uniform sampler2D uHeld;
uniform float uHeldWeight;
uniform vec4 uTint;
void main() {
    vec3 color = texture(uScene, vUv).rgb;
#if HELD
    color = mix(color, texture(uHeld, vUv).rgb, uHeldWeight);
#endif
#if GREY
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    // A gentle S-curve keeps the grey picture from looking flat.
    grey = mix(grey, grey * grey * (3.0 - 2.0 * grey), 0.35);
    color = vec3(grey);
#endif
#if TINT
    color = mix(color, uTint.rgb, uTint.a);
#endif
    fragColor = vec4(color, 1.0);
}
)";

constexpr const char* overSource = R"(#version 330 core
noperspective in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uHeld;
uniform float uHeldWeight;
void main() {
    fragColor = vec4(texture(uHeld, vUv).rgb, uHeldWeight);
}
)";

} // namespace

// Each flag is one bit of the index, so the eight slots hold every combination: held with tint is
// 1 + 4 = 5.
GlProgram& CompositePass::program(bool held, bool grey, bool tint) {
    auto& slot = programs_[(held ? 1 : 0) + (grey ? 2 : 0) + (tint ? 4 : 0)];
    if (!slot.held()) {
        // The version line must come first in a shader, so fragmentSource has none and the defines
        // go between.
        const std::string source = std::string("#version 330 core\n#define HELD ") +
                                   (held ? "1" : "0") + "\n#define GREY " + (grey ? "1" : "0") +
                                   "\n#define TINT " + (tint ? "1" : "0") + "\n" + fragmentSource;
        GlProgram& made = slot.make(FullScreenTriangle::vertexSource, source.c_str());
        made.use();
        glUniform1i(made.uniform("uScene"), 0);
        glUniform1i(made.uniform("uHeld"), 2);
    }
    slot.markUsed();
    return *slot;
}

void CompositePass::draw(const Settings& settings) {
    GlProgram& chosen =
        program(settings.heldWeight > 0.0f, settings.blackAndWhite, settings.tint.a > 0.0f);
    chosen.use();
    // In a variant that doesn't use this uniform, or uTint, the location is -1, which GL ignores.
    glUniform1f(chosen.uniform("uHeldWeight"), settings.heldWeight);
    glUniform4fv(chosen.uniform("uTint"), 1, &settings.tint[0]);
    triangle_.draw();
}

void CompositePass::drawHeldOver(float heldWeight) {
    if (!over_.held()) {
        over_.make(FullScreenTriangle::vertexSource, overSource).use();
        glUniform1i(over_->uniform("uHeld"), 2);
    }
    over_.markUsed();
    over_->use();
    glUniform1f(over_->uniform("uHeldWeight"), heldWeight);
    triangle_.draw();
}

} // namespace nh::gl
