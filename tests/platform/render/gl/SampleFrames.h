/*
 * Builds complete render frames from fixed numbers, without touching OpenGL. meadow() is the way
 * in: it sets the time and camera, then has the helpers add light, meshes, rain and menu to the
 * one frame they share. The time must be set before addMeadow(), which works out the puddle's
 * texture offsets from it. The same arguments give the same frame on each call, so pictures and
 * timings can be compared between runs.
 */
#pragma once

// Synthetic frames for looking at the renderer and timing it: a rainy meadow with a hut,
// a puddle and trees, under a day, dusk or night sky, with the menu on top.

#include "platform/render/RenderFrame.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

namespace nh::render::samples {

enum class TimeOfDay { Day, Dusk, Night };

// Splits 0xRRGGBB into parts from 0 to 1: 0x6E9A5B has the bytes 110, 154 and 91, giving about
// 0.43, 0.60 and 0.36.
inline glm::vec4 hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

// The matrix product works from the right: a point is scaled first, then turned, then moved. The
// scale therefore follows the mesh's own axes and the position isn't turned.
inline glm::mat4 placed(glm::vec3 position, glm::vec3 scale, float yawDegrees = 0.0f) {
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), position),
                                  glm::radians(yawDegrees), glm::vec3(0, 1, 0)),
                      scale);
}

inline MeshDraw mesh(MeshKind kind, glm::mat4 world, glm::vec4 color,
                     ShaderKind shader = ShaderKind::Lit) {
    MeshDraw draw;
    draw.mesh = kind;
    draw.world = world;
    draw.material.shader = shader;
    draw.material.color = color;
    return draw;
}

// A tiny deterministic generator, so every run draws the same rain.
class SampleRandom {
public:
    // The state wraps at 32 bits, which is defined for unsigned numbers. The low 8 bits are
    // dropped, as they repeat soonest in such a generator; the 24 left fit a float exactly, so the
    // result is at least 0 and below 1.
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    float between(float low, float high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_ = 12345u;
};

inline void addMeadow(RenderFrame& frame, TimeOfDay time) {
    MeshDraw ground = mesh(MeshKind::TerrainPatch, placed({0, 0, -10}, {60, 6, 60}), hex(0x6E9A5B));
    ground.terrain = {48, 0.08f, 7};
    ground.material.texture = TextureKind::Noise;
    ground.material.mainTex.scale = {6, 6};
    frame.meshes.push_back(ground);

    MeshDraw puddle = mesh(MeshKind::Plane, placed({-1.6f, 0.06f, 1.0f}, {3.2f, 1, 2.0f}),
                           hex(0x3A7CA5, 0.85f), ShaderKind::Water);
    puddle.material.texture = TextureKind::Ripples;
    puddle.material.texture2 = TextureKind::Noise;
    // The two textures slide along different axes. At the 3 seconds meadow() sets, the offsets are
    // 0.3 along x here and 0.21 along y below.
    puddle.material.mainTex = {{0.1f * frame.time, 0.0f}, {2, 2}};
    puddle.material.mainTex2 = {{0.0f, 0.07f * frame.time}, {1.5f, 1.5f}};
    frame.meshes.push_back(puddle);

    const glm::vec4 wood = hex(0x8A6A4A);
    frame.meshes.push_back(
        mesh(MeshKind::Cube, placed({2.2f, 0.8f, -2.0f}, {2.2f, 1.6f, 1.8f}, -20), wood));
    // Shares the walls' x, z and turn of -20 degrees, so the three have to be changed together.
    MeshDraw roof =
        mesh(MeshKind::Cone, placed({2.2f, 2.1f, -2.0f}, {3.0f, 1.1f, 2.6f}, -20), hex(0x5A3E32));
    frame.meshes.push_back(roof);
    // Unlit, so its colour doesn't depend on the lights. For a cube one unit wide, the front wall
    // is 0.9 from the hut's centre; this position is about 1.04 along the same direction, so the
    // wall doesn't hide it.
    MeshDraw window =
        mesh(MeshKind::Quad, placed({1.75f, 0.95f, -1.06f}, {0.55f, 0.5f, 1}, -20),
             time == TimeOfDay::Night ? hex(0xFFC27A) : hex(0x40556A), ShaderKind::Unlit);
    frame.meshes.push_back(window);

    const glm::vec3 trees[] = {{-5, 0, -6}, {-3.2f, 0, -9}, {6, 0, -8}, {-8, 0, -12}, {9, 0, -14}};
    for (const glm::vec3& base : trees) {
        frame.meshes.push_back(mesh(MeshKind::Cylinder,
                                    placed(base + glm::vec3(0, 0.7f, 0), {0.3f, 1.4f, 0.3f}),
                                    hex(0x6B4F3A)));
        // With meshes one unit high about their centres, the trunk reaches from 0 to 1.4 and the
        // crown from 1.1 to 3.7, overlapping so that no gap shows.
        frame.meshes.push_back(mesh(MeshKind::Cone,
                                    placed(base + glm::vec3(0, 2.4f, 0), {1.8f, 2.6f, 1.8f}),
                                    hex(0x3F6B3A)));
    }
    frame.meshes.push_back(
        mesh(MeshKind::Sphere, placed({-0.4f, 0.25f, -0.6f}, {0.7f, 0.45f, 0.6f}), hex(0x8C8F94)));
}

inline void addSkyAndLight(RenderFrame& frame, TimeOfDay time) {
    LightSource sun;
    sun.kind = LightKind::Directional;
    switch (time) {
    case TimeOfDay::Day:
        frame.sky.sunDirection = glm::normalize(glm::vec3(0.4f, 0.75f, -0.6f));
        sun.color = hex(0xFFF4E0);
        sun.intensity = 1.0f;
        frame.lighting.ambient = hex(0x6F7F96);
        break;
    case TimeOfDay::Dusk:
        frame.sky.sunDirection = glm::normalize(glm::vec3(0.6f, 0.04f, -0.8f));
        sun.color = hex(0xF2A65A);
        sun.intensity = 0.8f;
        frame.lighting.ambient = hex(0x5C5066);
        break;
    case TimeOfDay::Night:
        frame.sky.sunDirection = glm::normalize(glm::vec3(0.2f, -0.6f, 0.7f));
        frame.sky.moonDirection = glm::normalize(glm::vec3(-0.5f, 0.45f, -0.75f));
        sun.color = hex(0x7F9CC0);
        sun.intensity = 0.35f;
        frame.lighting.ambient = hex(0x1E2A3E);
        // Declared straight in the last case. A case added after it would jump past this
        // declaration, which C++ may refuse unless the lamp gets braces of its own.
        LightSource lamp;
        lamp.position = {1.6f, 1.0f, -0.6f};
        lamp.color = hex(0xFFC27A);
        lamp.intensity = 1.6f;
        lamp.range = 5.0f;
        frame.lighting.lights.push_back(lamp);
        break;
    }
    frame.lighting.groundAmbient = glm::vec4(glm::vec3(frame.lighting.ambient) * 0.6f, 1.0f);
    const glm::vec3 towardLight =
        time == TimeOfDay::Night ? frame.sky.moonDirection : frame.sky.sunDirection;
    // The sky stores directions towards the sun and moon, while a light's direction is the way it
    // shines, hence the minus. At night the sun is below the horizon and the moon's direction is
    // used.
    sun.direction = -towardLight;
    frame.lighting.lights.push_back(sun);
}

inline ParticleBatch rain(int count, float storm) {
    ParticleBatch batch;
    batch.look = ParticleLook::RainStreak;
    SampleRandom random;
    for (int i = 0; i < count; ++i) {
        Particle drop;
        // Braces fix the order of the three calls from left to right, which a function's arguments
        // would not; the same rain in each run depends on it. The first number is about 0.0204, so
        // the first drop's x is -12 + 24 * 0.0204, or about -11.5.
        drop.position = {random.between(-12, 12), random.between(0, 8), random.between(-14, 4)};
        drop.size = random.between(0.18f, 0.3f);
        drop.color = {0.80f, 0.86f, 0.95f, random.between(0.35f, 0.6f)};
        drop.rotation = 0.25f * storm;
        batch.particles.push_back(drop);
    }
    return batch;
}

inline void addMenu(RenderFrame& frame, glm::vec2 viewport) {
    const float panelWidth = 300.0f;
    const PixelRect panel{24, 24, panelWidth, viewport.y - 48};
    frame.ui.push_back(UiPanel{panel, {0.04f, 0.06f, 0.11f, 0.62f}, 18, 0, 1, 0});
    frame.ui.push_back(UiText{{48, 44, 260, 30}, "Weather", 26});
    const char* labels[] = {"Drizzle", "Moderate rain", "Rain storm"};
    for (int i = 0; i < 3; ++i) {
        UiButton button;
        // The tops fall at 96, 160 and 224, leaving 16 pixels between buttons. From x = 48 the
        // width of 252 ends at 300, 24 short of the panel's right edge at 324.
        button.rect = {48, 96 + 64.0f * static_cast<float>(i), panelWidth - 48, 48};
        button.label = labels[i];
        button.focused = i == 1;
        frame.ui.push_back(button);
    }
    UiSlider slider;
    slider.rect = {130, 310, 170, 24};
    slider.value = 0.65f;
    slider.label = "Volume";
    frame.ui.push_back(slider);
    // A fixed text rather than a measurement, so the picture doesn't change with the machine's
    // speed.
    frame.ui.push_back(UiText{{viewport.x - 220, 20, 200, 24}, "16.7 ms (60 fps)", 18});
}

inline RenderFrame meadow(TimeOfDay time, int raindrops, glm::vec2 viewport, bool withMenu) {
    RenderFrame frame;
    frame.time = 3.0f;
    frame.camera.position = {0.0f, 2.3f, 7.5f};
    // quatLookAt expects a direction of length 1, hence the normalize.
    frame.camera.rotation = glm::quatLookAt(
        glm::normalize(glm::vec3(0.0f, 0.9f, -2.0f) - frame.camera.position), glm::vec3(0, 1, 0));
    frame.camera.verticalFovDegrees = 55.0f;
    addSkyAndLight(frame, time);
    addMeadow(frame, time);
    if (raindrops > 0) {
        frame.sky.cloudCover = 0.35f;
        frame.particles.push_back(rain(raindrops, 0.0f));
    }
    if (withMenu) {
        addMenu(frame, viewport);
    }
    return frame;
}

} // namespace nh::render::samples
