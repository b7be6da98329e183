#include "platform/render/SurfaceLight.h"

#include <gtest/gtest.h>

namespace nh::render {
namespace {

constexpr glm::vec3 up{0, 1, 0};

Lighting fill(float level) {
    Lighting l;
    l.ambient = l.groundAmbient = {level, level, level, 1};
    return l;
}

LightSource lamp(glm::vec3 at, float range) {
    LightSource l;
    l.kind = LightKind::Point;
    l.position = at;
    l.range = range;
    return l;
}

LightSource sun(float intensity) {
    LightSource l;
    l.kind = LightKind::Directional;
    l.direction = {0, -1, 0};
    l.intensity = intensity;
    return l;
}

// Sums in gamma 2 as the lit shader does: fill alone gives the fill back, and a light adds in
// the squares, not the levels.
TEST(SurfaceLight, AddsLightsInTheirSquaresOverTheFill) {
    EXPECT_NEAR(SurfaceLight::shade(fill(0.3f), {}, up).g, 0.3f, 1e-5f);
    Lighting noon = fill(0.6f);
    noon.lights.push_back(sun(0.64f)); // straight down onto the surface: full soft diffuse
    EXPECT_NEAR(SurfaceLight::shade(noon, {}, up).g, std::sqrt(0.36f + 0.64f), 1e-5f);
    EXPECT_NEAR(SurfaceLight::shade(noon, {}, -up).g, std::sqrt(0.36f), 1e-5f)
        << "a light from behind a surface does not reach it";
}

TEST(SurfaceLight, APointLightFadesOutAtItsRange) {
    Lighting night = fill(0.1f);
    night.lights.push_back(lamp({0, 1, 0}, 4));
    const float under = SurfaceLight::shade(night, {0, 0, 0}, up).g;
    const float aside = SurfaceLight::shade(night, {2.5f, 0, 0}, up).g;
    const float beyond = SurfaceLight::shade(night, {5, 0, 0}, up).g;
    EXPECT_GT(under, aside);
    EXPECT_GT(aside, 0.1f + 1e-3f);
    EXPECT_NEAR(beyond, 0.1f, 1e-5f);
}

// The shader reads four directional and eight point lights; lights past those, and lights that
// are off, light nothing there, so they light nothing here either.
TEST(SurfaceLight, CountsOnlyTheLightsTheShaderReads) {
    Lighting many = fill(0.2f);
    many.lights.push_back(sun(0.0f));
    for (int i = 0; i < SurfaceLight::directionalLights; ++i) {
        many.lights.push_back(sun(0.01f));
    }
    for (int i = 0; i < SurfaceLight::pointLights; ++i) {
        many.lights.push_back(lamp({100, 0, 0}, 1));
    }
    const float full = SurfaceLight::shade(many, {}, up).g;
    many.lights.push_back(sun(1.0f));
    many.lights.push_back(lamp({0, 1, 0}, 10));
    EXPECT_FLOAT_EQ(SurfaceLight::shade(many, {}, up).g, full);
    EXPECT_NEAR(full, std::sqrt(0.04f + 4 * 0.01f), 1e-5f);
}

} // namespace
} // namespace nh::render
