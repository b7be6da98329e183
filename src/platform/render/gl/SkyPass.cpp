/*
 * Draws the sky into the bound framebuffer in two parts: a gradient shaded at the vertices of a
 * coarse grid, then stars, sun and moon as points, with clouds_ drawn after them. draw does both;
 * Renderer, when it keeps a still image, draws the background into that and calls drawOver after
 * each copy. The gradient and points lie at or just before the far plane and write no depth, so
 * they come after the opaque meshes under a GL_LEQUAL test. Stars are placed once in the
 * constructor; only the sun and moon points are rewritten later.
 */
#include "platform/render/gl/SkyPass.h"

#include "platform/render/gl/SkyShading.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace nh::gl {
namespace {

constexpr int starCount = 900;
// Angles across the disc, turned into pixels by pixelsPerRadian: a 60 degree view 720 pixels high
// has about 624 pixels per radian, which makes the sun 28 pixels wide.
constexpr float sunDiameterRadians = 0.045f;
constexpr float moonDiameterRadians = 0.038f;

// Has no #version line because withSkyShading puts one in front, along with skyColour and
// vignette. Each vertex is unprojected to the far plane to find its view direction. z equal to w
// gives depth 1, so the gradient passes only where the cleared depth is still there.
constexpr const char* gradientVertexSource = R"(
layout(location = 0) in vec2 aNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vColor;

void main() {
    vec4 far = uInverseViewProjection * vec4(aNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    gl_Position = vec4(aNdc, 1.0, 1.0);
    vColor = skyColour(direction) * vignette(gl_Position);
}
)";

// The noise shifts a colour by at most half an eight-bit step and depends on the pixel's position
// alone, so it does not flicker between frames.
constexpr const char* gradientFragmentSource = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() {
    // A little noise breaks the banding of slow gradients in eight bits.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    fragColor = vec4(vColor + (noise - 0.5) / 255.0, 1.0);
}
)";

// The direction has w = 0, so moving the camera does not shift the points, and 0.99999 keeps them
// just inside the far plane. For a star of 2 pixels at uLookScale 2.5, wanted is 0.8 and drawn is
// 1.5, so its brightness is multiplied by 0.64 / 2.25, about 0.28. The seed sets the speed and
// phase of a twinkle that dims by up to 30 percent.
constexpr const char* pointVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aDirection;
layout(location = 1) in float aPixels;
layout(location = 2) in float aBrightness;
layout(location = 3) in float aSeed;
uniform mat4 uViewProjection;
uniform float uTime;
uniform float uTwinkle;
uniform float uLookScale; // Full-size pixels per drawn pixel, for the stars' sizes
out float vBrightness;
void main() {
    vec4 clip = uViewProjection * vec4(aDirection, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.99999, clip.w);
    // A star as small as at full size, but no smaller than a pixel and a half drawn, and as
    // much fainter.
    float wanted = aPixels / uLookScale;
    float drawn = max(wanted, min(aPixels, 1.5));
    gl_PointSize = drawn;
    float twinkle = 1.0 - uTwinkle * 0.3 * (0.5 + 0.5 * sin(uTime * (1.0 + aSeed * 3.0) + aSeed * 80.0));
    vBrightness = aBrightness * twinkle * wanted * wanted / (drawn * drawn);
}
)";

constexpr const char* pointFragmentSource = R"(#version 330 core
in float vBrightness;
out vec4 fragColor;
uniform vec4 uColor;
uniform float uEdge;   // Share of the radius that feathers: small for discs, 1 for stars
void main() {
    float r = length(gl_PointCoord - 0.5) * 2.0;
    float coverage = 1.0 - smoothstep(1.0 - uEdge, 1.0, r);
    fragColor = vec4(uColor.rgb, uColor.a * coverage * vBrightness);
}
)";

// The state wraps modulo 2^32 by design. The upper 24 bits are used, which a float holds exactly,
// so the result reaches 0 but stays below 1.
float unitRandom(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
}

std::string withSkyShading(const char* body) {
    return std::string("#version 330 core\n") + SkyShading::glsl() + body;
}

} // namespace

SkyPass::SkyPass() : grid_(32, 18) {
    std::uint32_t state = 20240611u;
    while (celestial_.size() < starCount) {
        const glm::vec3 direction(unitRandom(state) * 2 - 1, unitRandom(state),
                                  unitRandom(state) * 2 - 1);
        const float length = glm::length(direction);
        // Points outside the unit ball would crowd the directions towards the box's corners, and
        // very short vectors are poor to normalise. The last test leaves out stars lower than
        // about 1.7 degrees above the horizon.
        if (length < 0.2f || length > 1.0f || direction.y / length < 0.03f) {
            continue; // Keeps the directions uniform over the upper half of the sphere
        }
        // One number sets both size and brightness, so the larger stars are also the brighter
        // ones: 0.5 gives 1.95 pixels and 0.675. Squaring it keeps more of them near the smallest
        // size.
        const float bright = unitRandom(state);
        celestial_.push_back({direction / length, 1.6f + 1.4f * bright * bright,
                              0.35f + 0.65f * bright, unitRandom(state)});
    }
    // Taken before the sun and moon are added: drawCelestial draws the stars as the points below
    // this index, the sun at it and the moon one after it.
    starCount_ = celestial_.size();
    celestial_.push_back({{0, 1, 0}, 1.0f, 1.0f, 0.0f}); // The sun, placed each frame
    celestial_.push_back({{0, 1, 0}, 1.0f, 1.0f, 0.0f}); // The moon
    glGenVertexArrays(1, &pointArray_);
    glGenBuffers(1, &pointVertices_);
    glBindVertexArray(pointArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pointVertices_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(celestial_.size() * sizeof(CelestialPoint)),
                 celestial_.data(), GL_DYNAMIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(CelestialPoint));
    // The indices must match the layout locations in pointVertexSource. The vertex array remembers
    // the buffer bound during these calls, so both have to be bound by now.
    auto attribute = [&](GLuint index, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(CelestialPoint, direction));
    attribute(1, 1, offsetof(CelestialPoint, pixels));
    attribute(2, 1, offsetof(CelestialPoint, brightness));
    attribute(3, 1, offsetof(CelestialPoint, seed));
    glBindVertexArray(0);
}

SkyPass::~SkyPass() {
    glDeleteBuffers(1, &pointVertices_);
    glDeleteVertexArrays(1, &pointArray_);
}

void SkyPass::draw(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                   float pixelsPerRadian, float lookScale) {
    drawBackground(frame, viewProjection);
    drawOver(frame, viewProjection, pixelsPerRadian, lookScale);
}

// Anything that changes from frame to frame belongs in drawOver instead, since Renderer may keep
// this part in an image and reuse it.
void SkyPass::drawBackground(const render::RenderFrame& frame, const glm::mat4& viewProjection) {
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    drawGradient(frame, viewProjection);
    glDepthMask(GL_TRUE);
}

void SkyPass::drawOver(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                       float pixelsPerRadian, float lookScale) {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Stars, sun and moon add their light to the gradient. The clouds follow with ordinary
    // blending, so that they can cover the points instead of being brightened by them.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    drawCelestial(frame, viewProjection, pixelsPerRadian, lookScale);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    clouds_.draw(frame, viewProjection, pixelsPerRadian);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void SkyPass::drawGradient(const render::RenderFrame& frame, const glm::mat4& viewProjection) {
    const render::SkyState& sky = frame.sky;
    // The slot may be empty on any frame, not just the first, so the program is made on demand and
    // its uniforms are set again on every draw.
    if (!gradient_.held()) {
        gradient_.make(withSkyShading(gradientVertexSource).c_str(), gradientFragmentSource);
    }
    gradient_.markUsed();
    GlProgram& gradient = *gradient_;
    gradient.use();
    const glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(gradient.uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(inverse));
    glUniform3fv(gradient.uniform("uCameraPosition"), 1, glm::value_ptr(frame.camera.position));
    SkyShading::setUniforms(gradient, sky);
    grid_.draw();
}

void SkyPass::drawCelestial(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                            float pixelsPerRadian, float lookScale) {
    const render::SkyState& sky = frame.sky;
    const glm::vec3 sun = glm::normalize(sky.sunDirection);
    const glm::vec3 moon = glm::normalize(sky.moonDirection);
    const float clear = 1.0f - glm::clamp(sky.cloudCover, 0.0f, 1.0f);
    const float calm = 1.0f - glm::clamp(sky.storm, 0.0f, 1.0f);
    // Each weight runs from 0 to 1 with the height of the sun or moon, and full cloud or storm
    // brings it to 0. With sun.y at -0.16, night is 0.5; under half cloud and no storm, starAlpha
    // is then 0.25.
    const float night = 1.0f - glm::smoothstep(-0.28f, -0.04f, sun.y);
    const float day = glm::smoothstep(-0.04f, 0.25f, sun.y);
    const float sunUp = glm::smoothstep(-0.06f, 0.02f, sun.y) * clear * calm;
    const float moonUp = glm::smoothstep(-0.02f, 0.05f, moon.y) * clear * calm;
    const float starAlpha = night * clear * calm;
    if (starAlpha <= 0.0f && sunUp <= 0.0f && moonUp <= 0.0f) {
        return; // An overcast or stormy sky: no program for points that would not show
    }
    const float pointLimit = 255.0f;
    celestial_[starCount_] = {sun, glm::min(sunDiameterRadians * pixelsPerRadian, pointLimit), 1.0f,
                              0.0f};
    celestial_[starCount_ + 1] = {moon, glm::min(moonDiameterRadians * pixelsPerRadian, pointLimit),
                                  1.0f, 0.0f};
    if (!points_.held()) {
        points_.make(pointVertexSource, pointFragmentSource);
    }
    points_.markUsed();
    GlProgram& points = *points_;
    points.use();
    glUniformMatrix4fv(points.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform1f(points.uniform("uTime"), frame.time);
    glBindVertexArray(pointArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pointVertices_);
    // Only the last two points are sent; the stars keep the data uploaded by the constructor.
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(starCount_ * sizeof(CelestialPoint)),
                    static_cast<GLsizeiptr>(2 * sizeof(CelestialPoint)), &celestial_[starCount_]);

    if (starAlpha > 0.0f) {
        glUniform1f(points.uniform("uLookScale"), lookScale);
        glUniform1f(points.uniform("uTwinkle"), 1.0f);
        glUniform1f(points.uniform("uEdge"), 1.0f);
        glUniform4f(points.uniform("uColor"), 0.9f, 0.93f, 1.0f, starAlpha);
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(starCount_));
    }
    // These replace the values the stars left in the shared program. A scale of 1 also makes
    // wanted equal drawn in the shader, so the discs are not dimmed.
    glUniform1f(points.uniform("uLookScale"), 1.0f); // The discs are sized in drawn pixels
    glUniform1f(points.uniform("uTwinkle"), 0.0f);
    glUniform1f(points.uniform("uEdge"), 0.12f);
    if (sunUp > 0.0f) {
        // Orange while sun.y is at or below -0.04, nearly white from 0.25 up.
        const glm::vec3 color =
            glm::mix(glm::vec3(1.0f, 0.72f, 0.45f), glm::vec3(1.0f, 0.97f, 0.9f), day);
        glUniform4f(points.uniform("uColor"), color.r, color.g, color.b, sunUp);
        glDrawArrays(GL_POINTS, static_cast<GLint>(starCount_), 1);
    }
    if (moonUp > 0.0f) {
        // The phase changes only the brightness; the disc stays whole. At night a full moon gets 1
        // and a new moon 0.35, and by day both fall to 0.3 of that.
        const float glow = (0.3f + 0.7f * night) * (0.35f + 0.65f * sky.moonIllumination);
        glUniform4f(points.uniform("uColor"), 0.86f, 0.89f, 0.95f, moonUp * glow);
        glDrawArrays(GL_POINTS, static_cast<GLint>(starCount_) + 1, 1);
    }
}

} // namespace nh::gl
