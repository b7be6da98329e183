#include "platform/render/gl/OutlinePass.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/WindowedTest.h"

#include <algorithm>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <memory>

namespace nh::gl {
namespace {

constexpr glm::ivec2 kSize{320, 180};

// Pale, unlit boxes turned against a dark night, drawn by the real renderer with and without
// the smooth lines over their silhouettes and read back.
class OutlinePassTest : public WindowedTest<kSize.x, kSize.y> {
protected:
    void SetUp() override {
        WindowedTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        frame.camera.position = {0, 0, 5};
        frame.sky.visible = false;
        frame.sky.clearColor = {0.05f, 0.06f, 0.12f, 1};
        frame.sky.sunDirection = {0, -1, 0}; // Night: no glow at the sun's height
        for (const auto& [x, degrees] : {std::pair{-1.6f, 20.0f}, std::pair{1.4f, -35.0f}}) {
            render::MeshDraw box;
            box.mesh = render::MeshKind::Cube;
            box.world = glm::rotate(glm::translate(glm::mat4(1), {x, 0, 0}), glm::radians(degrees),
                                    glm::vec3(0, 0, 1));
            box.material.shader = render::ShaderKind::Unlit;
            box.material.color = {0.9f, 0.85f, 0.7f, 1};
            frame.meshes.push_back(box);
        }
    }

    render::PixelImage draw(bool outlines) {
        Renderer renderer(Renderer::Settings{outlines});
        renderer.draw(frame, kSize);
        render::PixelImage image = renderer.readFrame();
        window->present();
        return image;
    }
    static int grey(const render::PixelImage& image, int x, int y) {
        return image.rgba[static_cast<std::size_t>(y * image.width + x) * 4 + 1];
    }

    render::RenderFrame frame;
};

TEST_F(OutlinePassTest, SoftensTheStepsOfAnEdgeWithTheColoursOnEitherSide) {
    // Besides the unlit boxes, a sunlit tent: its silhouette runs along faces in sun and in
    // shade, and each line must be lit as the face beside it, not as its neighbour.
    render::MeshDraw tent = frame.meshes[0];
    tent.mesh = render::MeshKind::Prism;
    tent.material.shader = render::ShaderKind::Lit;
    tent.material.color = {0.79f, 0.55f, 0.29f, 1};
    tent.world = glm::scale(glm::rotate(glm::translate(glm::mat4(1), {0, -1, 0}),
                                        glm::radians(-40.0f), glm::vec3(0, 1, 0)),
                            glm::vec3(2.6f, 1.9f, 2.6f));
    render::LightSource sun;
    sun.kind = render::LightKind::Directional;
    sun.direction = glm::normalize(glm::vec3(1, -1, -0.5f));
    struct Case {
        const char* what;
        std::vector<render::MeshDraw> meshes;
        std::vector<render::LightSource> lights;
        int softened; // At least, along its turned sides
    };
    for (const Case& c :
         {Case{"unlit boxes", frame.meshes, {}, 200}, Case{"a tent", {tent}, {sun}, 150}}) {
        frame.meshes = c.meshes;
        frame.lighting.lights = c.lights;
        const render::PixelImage hard = draw(false);
        const render::PixelImage soft = draw(true);
        ASSERT_EQ(soft.rgba.size(), hard.rgba.size());
        int between = 0;
        int betweenBefore = 0;
        int outside = 0;
        for (int y = 2; y + 2 < kSize.y; ++y) {
            for (int x = 2; x + 2 < kSize.x; ++x) {
                // Nothing but a mix of what meets there: no lighter or darker rim, and nothing
                // further out than the line's own soft edge.
                int low = 255;
                int high = 0;
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        low = std::min(low, grey(hard, x + dx, y + dy));
                        high = std::max(high, grey(hard, x + dx, y + dy));
                    }
                }
                outside += grey(soft, x, y) < low - 2 || grey(soft, x, y) > high + 2 ? 1 : 0;
                const bool edge = high - low > 60;
                const auto isBetween = [&](const render::PixelImage& image) {
                    return edge && grey(image, x, y) > low + 15 && grey(image, x, y) < high - 15;
                };
                between += isBetween(soft) ? 1 : 0;
                betweenBefore += isBetween(hard) ? 1 : 0;
            }
        }
        EXPECT_EQ(outside, 0) << c.what;
        EXPECT_GT(between, c.softened) << c.what;
        EXPECT_LT(betweenBefore, between / 5) << c.what;
    }
}

TEST_F(OutlinePassTest, LeavesTheInsidesTheBackgroundAndTheFadedPictureAlone) {
    const render::PixelImage hard = draw(false);
    const render::PixelImage soft = draw(true);
    for (const glm::ivec2 far : {glm::ivec2(40, 90), glm::ivec2(250, 90), glm::ivec2(5, 5),
                                 glm::ivec2(160, 170), glm::ivec2(160, 20)}) {
        EXPECT_EQ(grey(soft, far.x, far.y), grey(hard, far.x, far.y)) << far.x << ", " << far.y;
    }
    // Once the menu has faded the smooth upscale softens the edges, and nothing is added.
    frame.restful = true;
    EXPECT_EQ(draw(true).rgba, draw(false).rgba);
}

TEST_F(OutlinePassTest, AFrameDrawsNoMoreLineThanItsBudget) {
    ProceduralAssets assets;
    SurfacePass surfaces(assets);
    OutlinePass pass;
    const glm::vec2 view(1280, 720);
    const glm::mat4 viewProjection =
        render::projectionMatrix(frame.camera, view) * render::viewMatrix(frame.camera);
    const auto outline = [&](std::vector<std::size_t> boxes) {
        surfaces.begin(frame, viewProjection);
        pass.draw(frame, boxes, viewProjection, view, surfaces, assets);
    };
    // A wall of turned boxes whose sides are far longer than a frame may draw.
    const render::MeshDraw box = frame.meshes[0];
    frame.meshes.clear();
    std::vector<std::size_t> all;
    for (int row = -3; row <= 3; ++row) {
        for (int column = -7; column <= 7; ++column) {
            all.push_back(frame.meshes.size());
            frame.meshes.push_back(box);
            frame.meshes.back().world =
                glm::scale(glm::rotate(glm::translate(glm::mat4(1), {column * 0.6f, row * 0.6f, 0}),
                                       glm::radians(20.0f), glm::vec3(0, 0, 1)),
                           glm::vec3(0.45f));
        }
    }
    outline(all);
    EXPECT_LE(pass.lastSpent(), OutlinePass::budgetPixels);
    EXPECT_GT(pass.lastSpent(), 0.95f * OutlinePass::budgetPixels) << "the budget filled";
    EXPECT_LT(pass.lastLineCount(), 4 * frame.meshes.size());
    // The box in the middle, seen face-on, fits whole: its four sides.
    outline({all.size() / 2});
    EXPECT_EQ(pass.lastLineCount(), 4u);
    EXPECT_LT(pass.lastSpent(), OutlinePass::budgetPixels);
}

} // namespace
} // namespace nh::gl
