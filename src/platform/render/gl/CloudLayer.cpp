/*
 * Places a fixed set of soft point sprites once and draws the first few clouds of them each frame.
 * The constructor lays out the puffs and uploads them; that buffer isn't written again, so drift,
 * storm and growth act through uniforms. draw turns the frame's sky into a cloud count and those
 * uniforms, taking its two colours from lightOf. Blend and depth state are left to the caller.
 */
#include "platform/render/gl/CloudLayer.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

namespace nh::gl {
namespace {

// Must be no less than the most draw asks for: full cover shows 2 + 6 = 8 clouds, and a smaller
// count here would have it read past the vertex buffer.
constexpr int cloudCount = 8;
constexpr int puffsPerCloud = 7;
constexpr float driftRadiansPerSecond = 0.003f;

// A direction with w of 0 takes only the rotation of the view, so moving the camera brings no
// cloud nearer. Writing z as 0.99999 of w keeps each point just inside the far plane, where it
// isn't clipped. The cubed bearing keeps a flash local: at a cosine of 0.5 only 0.125 of it
// arrives.
constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in float aAzimuth;
layout(location = 1) in float aAltitude;
layout(location = 2) in float aRadians;
layout(location = 3) in float aShade;
uniform mat4 uViewProjection;
uniform float uPixelsPerRadian;
uniform float uMaxPointSize;
uniform float uDrift;
uniform float uLowering;     // Storm clouds sit lower and spread wider
uniform float uGrowth;
uniform vec3 uFlashDirection;
uniform float uFlash;
out float vShade;
out float vFlash;
void main() {
    float azimuth = aAzimuth + uDrift;
    float altitude = aAltitude * uLowering;
    vec3 direction = vec3(cos(altitude) * sin(azimuth), sin(altitude), -cos(altitude) * cos(azimuth));
    vec4 clip = uViewProjection * vec4(direction, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.99999, clip.w);
    gl_PointSize = min(aRadians * uGrowth * uPixelsPerRadian, uMaxPointSize);
    vShade = aShade;
    float bearing = max(dot(direction, uFlashDirection), 0.0);
    vFlash = uFlash * bearing * bearing * bearing;
}
)";

// r is 0 at the centre and 1 at the middle of each side, so the sprite's square corners get no
// opacity. Squaring body thins the rim: at r = 0.575 body is 0.5 and the alpha a quarter of
// uOpacity.
constexpr const char* fragmentSource = R"(#version 330 core
in float vShade;
in float vFlash;
out vec4 fragColor;
uniform vec3 uLit;      // Display space, the sunlit tops
uniform vec3 uShadow;   // The undersides
uniform float uOpacity;
void main() {
    vec2 p = gl_PointCoord - 0.5;
    float r = length(p) * 2.0;
    float body = 1.0 - smoothstep(0.15, 1.0, r);
    // gl_PointCoord.y grows downwards: light from above, shadow beneath.
    float lit = smoothstep(0.85, 0.1, gl_PointCoord.y) * (0.8 + 0.2 * vShade);
    vec3 color = mix(uShadow, uLit, lit) * (1.0 + 0.8 * vFlash);
    fragColor = vec4(color, uOpacity * body * body);
}
)";

// A linear congruential step that relies on unsigned wrap-around. The top 24 bits fit a float
// exactly, so the result is at least 0 and below 1.
float unitRandom(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
}

struct CloudLight {
    glm::vec3 lit;
    glm::vec3 shadow;
};

CloudLight lightOf(const render::SkyState& sky) {
    const float sunHeight = glm::normalize(sky.sunDirection).y;
    const float day = glm::smoothstep(-0.05f, 0.3f, sunHeight);
    const float night = 1.0f - glm::smoothstep(-0.25f, -0.03f, sunHeight);
    const float low = (1.0f - glm::smoothstep(0.08f, 0.4f, sunHeight)) * (1.0f - night);
    CloudLight light;
    light.lit = glm::mix(glm::vec3(0.2f, 0.23f, 0.32f),
                         glm::mix(glm::vec3(0.98f, 0.98f, 1.0f), glm::vec3(1.0f, 0.7f, 0.55f), low),
                         1.0f - night);
    light.shadow =
        glm::mix(glm::vec3(0.07f, 0.09f, 0.14f),
                 glm::mix(glm::vec3(0.70f, 0.75f, 0.84f), glm::vec3(0.45f, 0.36f, 0.46f), low),
                 1.0f - night);
    const float storm = glm::clamp(sky.storm, 0.0f, 1.0f);
    // The storm greys are fixed colours, so without this storm clouds would shine at night: 1 with
    // the sun's height at 0.3 or more, 0.2 * 0.7 = 0.14 in full night.
    const float dim = glm::mix(0.2f, 1.0f, 1.0f - night) * glm::mix(0.7f, 1.0f, day);
    const glm::vec3 stormLit = glm::vec3(0.55f, 0.58f, 0.63f) * dim;
    const glm::vec3 stormShadow = glm::vec3(0.36f, 0.38f, 0.43f) * dim;
    light.lit = glm::mix(light.lit, stormLit, storm);
    light.shadow = glm::mix(light.shadow, stormShadow, storm);
    const glm::vec4 tint = sky.weatherTint;
    light.lit = glm::mix(light.lit, glm::vec3(tint), tint.a * 0.6f);
    light.shadow = glm::mix(light.shadow, glm::vec3(tint) * 0.7f, tint.a * 0.6f);
    return light;
}

} // namespace

CloudLayer::CloudLayer() {
    // The fixed seed gives the same clouds on each run. Adding or reordering a call to unitRandom
    // changes all that follow.
    std::uint32_t state = 911u;
    for (int cloud = 0; cloud < cloudCount; ++cloud) {
        // Across the part of the sky in view and a little beyond (azimuth 0 is straight
        // ahead), in golden-ratio steps so that the few clouds of a clear sky are spread too.
        const float slot = std::fmod(0.31f + 0.618034f * static_cast<float>(cloud), 1.0f);
        // Maps 0..1 to -1.1..1.1 radians: cloud 0 has slot 0.31 and lands at -0.418, cloud 1 has
        // 0.928 and lands at about 0.942, before the random nudge.
        const float azimuth = (slot * 2.0f - 1.0f) * 1.1f + 0.05f * unitRandom(state);
        const float altitude = 0.05f + 0.22f * unitRandom(state);
        const float size = 0.06f + 0.05f * unitRandom(state);
        // A flat-bottomed row of overlapping puffs, biggest in the middle, and two smaller
        // ones on top: the outline of a heaped cloud.
        constexpr float along[puffsPerCloud] = {-0.62f, -0.3f, 0.0f, 0.3f, 0.6f, -0.2f, 0.18f};
        constexpr float above[puffsPerCloud] = {0.0f, 0.04f, 0.06f, 0.04f, 0.0f, 0.24f, 0.2f};
        constexpr float scale[puffsPerCloud] = {0.55f, 0.8f, 1.0f, 0.8f, 0.55f, 0.62f, 0.55f};
        for (int puff = 0; puff < puffsPerCloud; ++puff) {
            const auto i = static_cast<std::size_t>(puff);
            // Dividing by the cosine keeps a cloud's width the same at any altitude, as circles of
            // equal altitude shrink upwards. With size 0.08 the middle puffs stand 0.3 * 0.08 *
            // 1.6 = 0.038 apart and the largest is at least 0.16 across, so they overlap.
            puffs_.push_back({azimuth + along[i] * size * 1.6f / std::cos(altitude),
                              altitude + above[i] * size * 1.6f,
                              size * scale[i] * (2.0f + 0.4f * unitRandom(state)),
                              unitRandom(state)});
        }
    }
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(puffs_.size() * sizeof(Puff)),
                 puffs_.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Puff));
    const std::size_t offsets[] = {offsetof(Puff, azimuth), offsetof(Puff, altitude),
                                   offsetof(Puff, radians), offsetof(Puff, shade)};
    for (GLuint index = 0; index < 4; ++index) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsets[index]));
    }
    glBindVertexArray(0);
}

CloudLayer::~CloudLayer() {
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void CloudLayer::draw(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                      float pixelsPerRadian) {
    const render::SkyState& sky = frame.sky;
    const float cover = glm::clamp(sky.cloudCover, 0.0f, 1.0f);
    // An overcast sky is mostly the grey of the gradient: a few more, not many more, clouds
    // (each puff is blended over the sky it covers, which a software rasteriser pays for).
    const int clouds = static_cast<int>(std::lround(2.0f + cover * 6.0f));
    // The count starts at 2, so it is the cover test that empties a clear sky, before any program
    // is made. Half cover gives 5 clouds.
    if (cover <= 0.0f || clouds <= 0) {
        return;
    }
    const float storm = glm::clamp(sky.storm, 0.0f, 1.0f);
    const CloudLight light = lightOf(sky);
    if (!program_.held()) {
        program_.make(vertexSource, fragmentSource);
    }
    program_.markUsed();
    GlProgram& program = *program_;
    program.use();
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform1f(program.uniform("uPixelsPerRadian"), pixelsPerRadian);
    GLfloat range[2] = {1.0f, 64.0f};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range);
    glUniform1f(program.uniform("uMaxPointSize"), range[1]);
    // Azimuth 0 is straight ahead of the camera, wherever it looks.
    const glm::vec3 ahead = render::cameraForward(frame.camera);
    // Inverse of the shader's sin and -cos: looking along -z gives 0, along +x a quarter turn. The
    // camera's pitch plays no part.
    const float facing = std::atan2(ahead.x, -ahead.z);
    glUniform1f(program.uniform("uDrift"),
                facing + std::fmod(frame.time * driftRadiansPerSecond, 0.6f));
    glUniform1f(program.uniform("uLowering"), 1.0f - 0.45f * storm);
    glUniform1f(program.uniform("uGrowth"), 0.9f + 0.3f * cover + 0.15f * storm);
    // Normalised on each draw that shows clouds, so the direction must not be zero even while
    // flash is 0.
    glUniform3fv(program.uniform("uFlashDirection"), 1,
                 glm::value_ptr(glm::normalize(sky.flashDirection)));
    glUniform1f(program.uniform("uFlash"), glm::clamp(sky.flash, 0.0f, 1.0f));
    glUniform3fv(program.uniform("uLit"), 1, glm::value_ptr(light.lit));
    glUniform3fv(program.uniform("uShadow"), 1, glm::value_ptr(light.shadow));
    glUniform1f(program.uniform("uOpacity"), 0.55f + 0.35f * cover);
    glBindVertexArray(vertexArray_);
    // The puffs lie cloud by cloud, so a prefix holds whole clouds: 5 clouds are the first 35
    // points.
    glDrawArrays(GL_POINTS, 0, clouds * puffsPerCloud);
}

} // namespace nh::gl
