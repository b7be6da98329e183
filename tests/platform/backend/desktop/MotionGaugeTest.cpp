/*
 * Checks the speed and the changed flag that MotionGauge derives from successive render frames.
 * Each read compares the frame with the one of the read before, so a test first reads a baseline,
 * alters the frame and reads again. The other arguments are the particles' speed, the viewport in
 * pixels and the seconds gone by.
 */
#include "platform/backend/desktop/MotionGauge.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace nh {
namespace {

const glm::vec2 viewport(1280, 720);

// A mesh ten units in front of the camera, on a daylight sky.
render::RenderFrame scene() {
    // The sun is above the horizon here, so twinkling stars add no speed of their own.
    render::RenderFrame f;
    f.sky.sunDirection = glm::normalize(glm::vec3(0.3f, 0.6f, -0.7f));
    render::MeshDraw mesh;
    mesh.world = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -10));
    f.meshes.push_back(mesh);
    f.ui.emplace_back(render::UiText{{10, 10, 200, 30}, "Rain", 20, glm::vec4(1), {}});
    return f;
}

// `changed` covers what has no speed, such as a new text or another item; continuous motion is
// told by the speed alone.
struct Case {
    const char* change;
    std::function<void(render::RenderFrame&)> apply; // over one tenth of a second
    // For the colour cycle, 0.001 in a tenth of a second is 0.01 a second, or about 2.6 of 255
    // levels, just above its lower bound of 2.
    float lowest, highest;                           // pixels or colour levels a second
    bool changed;
};

TEST(MotionGaugeTest, TellsHowFastThePictureChanges) {
    const std::vector<Case> cases{
        {"nothing", [](render::RenderFrame&) {}, 0, 0, false},
        {"a mesh crossing the view", [](render::RenderFrame& f) { f.meshes[0].world[3].x += 0.5f; },
         100, 1000, false},
        {"a mesh turning slowly",
         [](render::RenderFrame& f) {
             f.meshes[0].world = glm::rotate(f.meshes[0].world, 0.02f, glm::vec3(0, 1, 0));
         },
         2, 24, false},
        {"a slow colour cycle",
         [](render::RenderFrame& f) { f.meshes[0].material.color.g -= 0.001f; }, 2, 24, false},
        {"a fade of the screen", [](render::RenderFrame& f) { f.screenTint.a += 0.1f; }, 100, 1000,
         false},
        {"the sun's path", [](render::RenderFrame& f) { f.sky.sunDirection.y += 1e-5f; }, 1e-6f, 1,
         false},
        {"a new text",
         [](render::RenderFrame& f) { std::get<render::UiText>(f.ui[0]).text = "Snow"; }, 0, 0,
         true},
        {"an item more", [](render::RenderFrame& f) { f.sprites.emplace_back(); }, 0, 0, true},
    };
    for (const Case& c : cases) {
        MotionGauge gauge;
        render::RenderFrame frame = scene();
        // The first read has no earlier frame to compare with.
        EXPECT_EQ(gauge.read(frame, 0, viewport, 0.1).speed, 0) << c.change;
        c.apply(frame);
        const MotionReading reading = gauge.read(frame, 0, viewport, 0.1);
        EXPECT_GE(reading.speed, c.lowest) << c.change;
        EXPECT_LE(reading.speed, c.highest) << c.change;
        EXPECT_EQ(reading.changed, c.changed) << c.change;
    }
}

TEST(MotionGaugeTest, WhatMovesOutOfSightOrBehindTheCameraNeedsNoFrames) {
    // The first place is far to the side, the second behind a camera that looks along -z. Both
    // stay out of view after the move by 5. A projection that ignored the sign of the depth would
    // mirror the second one into the picture.
    for (const glm::vec3 from : {glm::vec3(50, 0, -10), glm::vec3(0.5f, 0, 0.2f)}) {
        MotionGauge gauge;
        render::RenderFrame frame = scene();
        frame.meshes[0].world = glm::translate(glm::mat4(1.0f), from);
        gauge.read(frame, 0, viewport, 0.1);
        frame.meshes[0].world[3].x += 5;
        EXPECT_EQ(gauge.read(frame, 0, viewport, 0.1).speed, 0) << from.x;
    }
}

TEST(MotionGaugeTest, ParticlesMoveAtTheirOwnSpeedAndStarsAlwaysTwinkle) {
    MotionGauge gauge;
    render::RenderFrame frame = scene();
    // An empty batch is enough: the speed comes from the argument, not from the particles' places.
    frame.particles.emplace_back();
    gauge.read(frame, 100, viewport, 0.1);
    EXPECT_EQ(gauge.read(frame, 100, viewport, 0.1).speed, 100);
    EXPECT_EQ(gauge.read(frame, 5, viewport, 0.1).speed, 5);
    frame.particles.clear();
    frame.sky.sunDirection = glm::vec3(0, -1, 0);
    // This read takes in the jump of the sun to straight below, so that the next one sees an
    // unchanged night sky and only the twinkling is left.
    gauge.read(frame, 0, viewport, 0.1);
    EXPECT_EQ(gauge.read(frame, 0, viewport, 0.1).speed, MotionGauge::twinkleSpeed);
}

} // namespace
} // namespace nh
