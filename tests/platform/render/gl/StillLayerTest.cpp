#include "platform/render/gl/StillLayer.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/SampleFrames.h"
#include "platform/render/gl/WindowedTest.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace nh::gl {
namespace {

using Use = StillLayer::Use;
using render::samples::TimeOfDay;

// Larger than the faded scene's size, so that the faded picture is drawn off-screen.
constexpr glm::ivec2 kWindow{640, 360};
constexpr glm::ivec2 kScene{512, 288};

class StillLayerTest : public WindowedTest<kWindow.x, kWindow.y> {
protected:
    void SetUp() override {
        WindowedTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        frame = render::samples::meadow(TimeOfDay::Day, 400, kWindow, false);
        frame.restful = true;
    }

    Use plan() {
        opaque.clear();
        for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
            if (frame.meshes[i].material.shader != render::ShaderKind::Water) {
                opaque.emplace_back(0.0f, i);
            }
        }
        return layer.plan(frame, opaque, kScene, true);
    }
    void nudge(std::size_t mesh, float by) { frame.meshes[mesh].world[3].x += by; }

    render::RenderFrame frame;
    std::vector<std::pair<float, std::size_t>> opaque;
    StillLayer layer;
};

TEST_F(StillLayerTest, KeepsWhatHoldsStillAndDrawsAgainOnlyWhenItMustNot) {
    constexpr std::size_t tree = 5; // A trunk
    constexpr std::size_t hut = 2;
    EXPECT_EQ(plan(), Use::None) << "nothing seen yet to hold still";
    nudge(tree, 0.1f);
    EXPECT_EQ(plan(), Use::Build);
    EXPECT_FALSE(layer.isStill(tree));
    EXPECT_TRUE(layer.isStill(hut));
    nudge(tree, 0.1f);
    EXPECT_EQ(plan(), Use::Reuse) << "the moving tree is drawn over the kept image";

    nudge(hut, 0.1f);
    EXPECT_EQ(plan(), Use::Build) << "a still mesh moved: drawn again without it";
    EXPECT_FALSE(layer.isStill(hut));
    EXPECT_EQ(plan(), Use::Reuse);
    // Once calm again it is kept, the next time the image is drawn for another reason.
    for (int i = 0; i < StillLayer::kCalmFrames; ++i) {
        nudge(tree, 0.1f);
        EXPECT_EQ(plan(), Use::Reuse);
    }
    frame.sky.sunDirection.x += 2.0f * StillLayer::kTolerance;
    EXPECT_EQ(plan(), Use::None) << "the sun jumped";
    EXPECT_EQ(plan(), Use::Build);
    EXPECT_TRUE(layer.isStill(hut));
    EXPECT_FALSE(layer.isStill(tree)) << "it moved too recently";

    // A mesh creeping by less than the tolerance a frame is left out once it has crept that
    // far, rather than drawn again every few frames.
    constexpr std::size_t roof = 3;
    int builds = 0;
    for (int i = 0; i < 20; ++i) {
        nudge(roof, 0.4f * StillLayer::kTolerance);
        builds += plan() == Use::Build ? 1 : 0;
    }
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(layer.isStill(roof));

    // The sun's slow drift: drawn again once it has gone further than the tolerance.
    builds = 0;
    for (int i = 0; i < 20; ++i) {
        frame.sky.sunDirection.x += 0.3f * StillLayer::kTolerance;
        builds += plan() == Use::Build ? 1 : 0;
    }
    EXPECT_GE(builds, 4); // About one in four frames
    EXPECT_LE(builds, 6);
}

TEST_F(StillLayerTest, WhatChangesEveryFrameOrAnyMeshComingOrGoingIsDrawnAsUsual) {
    plan();
    EXPECT_EQ(plan(), Use::Build);
    struct Change {
        const char* what;
        void (*apply)(render::RenderFrame&, int frame);
    };
    const Change changes[] = {
        {"a flickering light",
         [](render::RenderFrame& f, int i) {
             f.lighting.lights[0].intensity = 1.0f + 0.1f * static_cast<float>(i % 2);
         }},
        {"lightning",
         [](render::RenderFrame& f, int i) { f.sky.flash = 0.2f * static_cast<float>(i); }},
        {"a turning camera", [](render::RenderFrame& f, int) { f.camera.position.x += 0.01f; }},
    };
    for (const Change& change : changes) {
        for (int i = 1; i <= 3; ++i) {
            change.apply(frame, i);
            EXPECT_EQ(plan(), Use::None) << change.what << ", frame " << i;
        }
        plan();
        EXPECT_EQ(plan(), Use::Reuse) << change.what << " is over: kept again";
    }
    frame.meshes.pop_back();
    EXPECT_EQ(plan(), Use::None) << "a mesh went";
    EXPECT_EQ(plan(), Use::Build);
}

// The faded picture drawn over the kept image is the picture drawn afresh, while the trees sway
// and after the hut has moved.
TEST_F(StillLayerTest, TheFadedPictureIsTheOneDrawnAfresh) {
    Renderer kept;
    const auto drawn = [&](Renderer& renderer) {
        renderer.draw(frame, kWindow);
        render::PixelImage image = renderer.readFrame();
        window->present();
        return image;
    };
    for (int i = 0; i < 6; ++i) {
        for (std::size_t tree = 5; tree < 15; ++tree) {
            frame.meshes[tree].world[3].x += 0.02f * static_cast<float>(i % 2 == 0 ? 1 : -1);
        }
        if (i == 4) {
            frame.meshes[2].world[3].y += 0.3f; // The hut
        }
        const render::PixelImage picture = drawn(kept);
        if (i >= 2) {
            Renderer fresh;
            EXPECT_EQ(picture.rgba, drawn(fresh).rgba) << "frame " << i;
        }
    }
}

} // namespace
} // namespace nh::gl
