/*
 * Turns the state of the sky into values for drawing it and into ambient light, fog and two
 * directional lights. SkyLook::describe first fills the sky state from the sun, moon, weather and
 * lightning, then hands it to describeLight, which reads those results back, so the state must be
 * complete by then. Colours are blended by smooth weights of the sun's height rather than
 * switched, so they do not jump as the sun moves.
 */
#include "platform/sky/SkyLook.h"

#include "platform/sky/Sky.h"

#include <algorithm>
#include <cmath>

namespace nh {
namespace {

// Eases from 0 at a to 1 at b with zero slope at both ends; a and b must differ, as their
// difference is the divisor.
float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

glm::vec4 opaque(glm::vec3 rgb) {
    return {rgb, 1.0f};
}

// Which part of the day it is, from the sine of the sun's altitude.
struct DayPhase {
    float day;   // 1 with the sun well up
    float night; // 1 with the sun well below the horizon
    float low;   // 1 while the sun is near the horizon, by day or at twilight
};

// The weights overlap and need not add up to 1. With the sun on the horizon (0), day is about
// 0.06, night 0 and low 1; at 0.5 only day is left, and at -0.3 only night.
DayPhase phaseOf(float sunHeight) {
    DayPhase phase;
    phase.day = smoothstep(-0.05f, 0.3f, sunHeight);
    phase.night = 1.0f - smoothstep(-0.25f, -0.03f, sunHeight);
    phase.low = (1.0f - smoothstep(0.08f, 0.45f, sunHeight)) * (1.0f - phase.night);
    return phase;
}

void describeLight(const Sky& sky, const render::SkyState& look, render::Lighting& lighting) {
    const DayPhase phase = phaseOf(look.sunDirection.y);
    const float storm = look.storm;
    const float overcast = look.cloudCover;

    // Ambient from above follows the sky: blue by day, rose at dusk, deep blue at night.
    const glm::vec3 skyNoon(0.50f, 0.57f, 0.68f), skyDusk(0.46f, 0.38f, 0.42f),
        skyNight(0.11f, 0.145f, 0.23f);
    const glm::vec3 groundNoon(0.34f, 0.31f, 0.25f), groundDusk(0.24f, 0.17f, 0.14f),
        groundNight(0.05f, 0.06f, 0.085f);
    // The inner mix goes from night to dusk, the outer one on to noon. On the horizon low is 1, so
    // the outer weight is 0 and the colour is pure dusk.
    glm::vec3 above = glm::mix(glm::mix(skyNight, skyDusk, 1.0f - phase.night), skyNoon,
                               phase.day * (1.0f - phase.low));
    glm::vec3 below = glm::mix(glm::mix(groundNight, groundDusk, 1.0f - phase.night), groundNoon,
                               phase.day * (1.0f - phase.low));
    const float dim = 1.0f - 0.35f * storm;
    const float grey = 0.6f * storm;
    // Pulls a colour towards a slightly blue grey of the same luma; a full storm goes 60% of the
    // way and then dims to 65%.
    const auto desaturate = [grey](glm::vec3 c) {
        const float luma = glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f));
        return glm::mix(c, glm::vec3(luma) * glm::vec3(0.92f, 0.96f, 1.05f), grey);
    };
    above = desaturate(above) * dim;
    below = desaturate(below) * dim;
    // A lightning stroke lights the land from the clouds a little, never to daylight.
    above += glm::vec3(0.30f, 0.33f, 0.42f) * look.flash;
    lighting.ambient = opaque(above);
    lighting.groundAmbient = opaque(below);
    lighting.fogColor = opaque(glm::mix(skyNight, skyNoon, phase.day));

    const WeatherKind weather = sky.currentWeather();
    lighting.fogDensity = weather == WeatherKind::Fog     ? 0.035f
                          : weather == WeatherKind::Storm ? 0.026f
                          : weather == WeatherKind::Dust  ? 0.022f
                                                          : 0.012f;

    render::LightSource sun;
    sun.kind = render::LightKind::Directional;
    // A light's direction is the way it shines, so it is opposite to the direction towards the
    // sun.
    sun.direction = -look.sunDirection;
    const glm::vec3 noonSun(1.0f, 0.95f, 0.86f), lowSun(1.0f, 0.66f, 0.40f);
    sun.color = opaque(glm::mix(noonSun, lowSun, phase.low));
    // Fades out just below the horizon. A high sun in a storm with 0.9 cloud cover gives 1.15 *
    // 0.45 * 0.685, about 0.35.
    sun.intensity = 1.15f * smoothstep(-0.03f, 0.12f, look.sunDirection.y) *
                    (1.0f - 0.55f * storm) * (1.0f - 0.35f * overcast);
    render::LightSource moon;
    moon.kind = render::LightKind::Directional;
    moon.direction = -look.moonDirection;
    moon.color = {0.55f, 0.65f, 0.86f, 1.0f};
    // Needs both night and a risen moon; an illumination of 0 still leaves 35% of the light.
    moon.intensity = 0.32f * phase.night * smoothstep(-0.05f, 0.1f, look.moonDirection.y) *
                     (0.35f + 0.65f * look.moonIllumination) * (1.0f - 0.6f * overcast);
    // Both lights are appended even at intensity 0, and lights already in the list stay.
    lighting.lights.push_back(sun);
    lighting.lights.push_back(moon);
}

} // namespace

void SkyLook::describe(const Sky* sky, glm::vec3 cameraForward, render::SkyState& out,
                       render::Lighting& lighting) {
    // Without a sky no light is added, and the fields not set here keep the caller's values.
    if (!sky) {
        out.visible = false;
        out.flash = 0.0f;
        lighting.ambient = {0.25f, 0.27f, 0.32f, 1};
        lighting.groundAmbient = {0.16f, 0.17f, 0.2f, 1};
        return;
    }
    out.visible = true;
    const Vec3 sun = sky->sunDirection(), moon = sky->moonDirection();
    out.sunDirection = glm::normalize(glm::vec3(sun.x, sun.y, sun.z));
    out.moonDirection = glm::normalize(glm::vec3(moon.x, moon.y, moon.z));
    const WeatherKind weather = sky->currentWeather();
    out.storm = sky->stormDarkness();
    out.cloudCover = weather == WeatherKind::Storm  ? 0.9f
                     : weather == WeatherKind::Fog  ? 0.7f
                     : weather == WeatherKind::Dust ? 0.35f
                                                    : 0.15f;
    out.weatherTint = weather == WeatherKind::Dust  ? glm::vec4(0.8f, 0.65f, 0.45f, 0.35f)
                      : weather == WeatherKind::Fog ? glm::vec4(0.7f, 0.72f, 0.75f, 0.4f)
                                                    : glm::vec4(1, 1, 1, 0);
    // Haze is lit by the sky: by night it is a dark veil, never a grey one.
    const float hazeLight = 0.2f + 0.8f * smoothstep(-0.1f, 0.15f, out.sunDirection.y);
    // Only the colour is darkened; alpha stays, so the veil covers as much by night as by day.
    out.weatherTint = glm::vec4(glm::vec3(out.weatherTint) * hazeLight, out.weatherTint.a);
    out.flash = sky->lightningFlash();
    glm::vec2 ahead(cameraForward.x, cameraForward.z);
    // A camera looking straight up or down has no horizontal heading to normalise, so a fixed one
    // stands in.
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec2(0, -1);
    const float c = std::cos(sky->lightningBearing()), s = std::sin(sky->lightningBearing());
    const glm::vec2 turned(c * ahead.x - s * ahead.y, s * ahead.x + c * ahead.y);
    // The horizontal part has length 1, so a rise of 0.3 puts the flash about 17° above the
    // horizon.
    out.flashDirection = glm::normalize(glm::vec3(turned.x, 0.3f, turned.y));
    describeLight(*sky, out, lighting);
}

} // namespace nh
