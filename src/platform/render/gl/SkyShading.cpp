/*
 * Keeps the sky's colour formula as one piece of GLSL text and uploads the values it reads. A
 * program compiles glsl() in ahead of its own main and takes setUniforms while it is in use, again
 * whenever the sky changes. The formula blends three palettes by the sun's height, adds the glows,
 * then greys, darkens and tints for weather, and brightens for lightning last, so the later steps
 * act on all that came before.
 */
#include "platform/render/gl/SkyShading.h"

#include <glm/gtc/type_ptr.hpp>

namespace nh::gl {
namespace {

// The day and night ramps meet at a sun height of -0.04 and never overlap, so the three weights
// sum to 1: at height 0 day is about 0.05, night 0 and dusk about 0.95. The 1e-5 offsets keep
// normalize from dividing by zero when a direction points straight up. vignette treats points at
// or behind the eye as corners, where reach is 0.64 + 0.81 = 1.45 and the factor about 0.64.
constexpr const char* source = R"(
uniform vec3 uSunDirection;
uniform vec3 uMoonDirection;
uniform float uMoonIllumination;
uniform float uCloudCover;
uniform float uStorm;
uniform vec4 uWeatherTint;
uniform float uFlash;
uniform vec3 uFlashDirection;

// The palette of the art direction, sRGB.
const vec3 dayHorizon = vec3(0.663, 0.796, 0.910);   // #A9CBE8
const vec3 dayZenith = vec3(0.310, 0.525, 0.776);    // #4F86C6
const vec3 duskHorizon = vec3(0.949, 0.651, 0.353);  // #F2A65A
const vec3 duskZenith = vec3(0.424, 0.357, 0.482);   // #6C5B7B
const vec3 nightHorizon = vec3(0.118, 0.184, 0.290); // #1E2F4A
const vec3 nightZenith = vec3(0.043, 0.102, 0.180);  // #0B1A2E

vec3 skyGradient(vec3 horizon, vec3 zenith, float height) {
    return mix(horizon, zenith, pow(clamp(height, 0.0, 1.0), 0.55));
}

vec3 skyColour(vec3 direction) {
    float height = direction.y;
    float sunAltitude = uSunDirection.y;
    float day = smoothstep(-0.04, 0.25, sunAltitude);
    float night = 1.0 - smoothstep(-0.28, -0.04, sunAltitude);
    float dusk = max(1.0 - day - night, 0.0);

    vec2 flatDirection = normalize(direction.xz + vec2(1e-5));
    vec2 flatSun = normalize(uSunDirection.xz + vec2(1e-5));
    float sunward = 0.45 + 0.55 * pow(max(dot(flatDirection, flatSun), 0.0), 2.0);
    vec3 duskLow = mix(duskZenith, duskHorizon, sunward);
    vec3 color = day * skyGradient(dayHorizon, dayZenith, height)
               + dusk * skyGradient(duskLow, duskZenith, height)
               + night * skyGradient(nightHorizon, nightZenith, height);
    color *= 1.0 - 0.35 * clamp(-height * 3.0, 0.0, 1.0);

    // Glows around the sun and the moon, dimmed but not hidden by cloud.
    float haze = 1.0 - 0.6 * uCloudCover;
    float cosSun = max(dot(direction, uSunDirection), 0.0);
    float sunUp = smoothstep(-0.12, 0.02, sunAltitude) * haze;
    vec3 sunColor = mix(vec3(1.0, 0.58, 0.32), vec3(1.0, 0.96, 0.86), day);
    color += sunColor * sunUp * (0.22 * pow(cosSun, 60.0) + 0.14 * pow(cosSun, 6.0) * (dusk + 0.25));
    float cosMoon = max(dot(direction, uMoonDirection), 0.0);
    float moonUp = smoothstep(-0.02, 0.05, uMoonDirection.y) * haze * night;
    color += vec3(0.42, 0.5, 0.66) * moonUp * (0.3 + 0.7 * uMoonIllumination)
           * (0.11 * pow(cosMoon, 40.0) + 0.05 * pow(cosMoon, 6.0));

    float luma = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(color, vec3(luma) * vec3(0.96, 0.98, 1.02), 0.65 * uCloudCover);
    color = mix(color, vec3(luma) * vec3(0.86, 0.92, 1.0), 0.7 * uStorm);
    color *= 1.0 - 0.4 * uStorm;
    color = mix(color, uWeatherTint.rgb, uWeatherTint.a);

    // Lightning: a soft sheet inside the clouds around one bearing, never more than 1.8 times
    // the sky's own light and never the whole sky at once.
    float bearing = max(dot(direction, uFlashDirection), 0.0);
    float sheet = uFlash * bearing * bearing * bearing * smoothstep(-0.02, 0.2, height);
    return color * (1.0 + 0.8 * sheet);
}

float vignette(vec4 clipPosition) {
    vec2 ndc = clipPosition.w > 1e-4 ? clamp(clipPosition.xy / clipPosition.w, -1.2, 1.2)
                                     : vec2(1.0);
    vec2 edge = ndc * vec2(0.8, 0.9);
    float reach = dot(edge, edge);
    return 1.0 - 0.17 * reach * reach;
}
)";

} // namespace

// The text has no version line, so the caller must place it after its own and before the code that
// calls it.
const char* SkyShading::glsl() {
    return source;
}

void SkyShading::setUniforms(GlProgram& program, const render::SkyState& sky) {
    // The shader reads y as the sine of the altitude and dot products as cosines, raised to powers
    // up to 60, so a length of 1.1 would swell the sun's tight glow about 300 times. All three
    // directions must be nonzero, as a zero vector cannot be normalised.
    const glm::vec3 sun = glm::normalize(sky.sunDirection);
    const glm::vec3 moon = glm::normalize(sky.moonDirection);
    const glm::vec3 flash = glm::normalize(sky.flashDirection);
    glUniform3fv(program.uniform("uSunDirection"), 1, glm::value_ptr(sun));
    glUniform3fv(program.uniform("uMoonDirection"), 1, glm::value_ptr(moon));
    glUniform1f(program.uniform("uMoonIllumination"), sky.moonIllumination);
    // Full cover leaves the glows 0.4 of their strength; an input above about 1.67 would make that
    // factor negative.
    glUniform1f(program.uniform("uCloudCover"), glm::clamp(sky.cloudCover, 0.0f, 1.0f));
    // A full storm scales the light to 0.6, and values outside 0..1 would push the grey mix past
    // its ends.
    glUniform1f(program.uniform("uStorm"), glm::clamp(sky.storm, 0.0f, 1.0f));
    glUniform4fv(program.uniform("uWeatherTint"), 1, glm::value_ptr(sky.weatherTint));
    // The clamp is what holds the lightning factor to 1 + 0.8 = 1.8.
    glUniform1f(program.uniform("uFlash"), glm::clamp(sky.flash, 0.0f, 1.0f));
    glUniform3fv(program.uniform("uFlashDirection"), 1, glm::value_ptr(flash));
}

} // namespace nh::gl
