#include "platform/render/gl/SurfacePass.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/WindowedTest.h"

#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <memory>

namespace nh::gl {
namespace {

constexpr glm::ivec2 kSize{320, 180};

class SurfacePassTest : public WindowedTest<kSize.x, kSize.y> {
protected:
    static render::PixelImage draw(const render::RenderFrame& frame) {
        Renderer renderer(Renderer::Settings{false});
        renderer.draw(frame, kSize);
        render::PixelImage image = renderer.readFrame();
        window->present();
        return image;
    }
    static glm::ivec3 pixel(const render::PixelImage& image, glm::vec2 at) {
        const int x = static_cast<int>(at.x * static_cast<float>(image.width));
        const int y = static_cast<int>(at.y * static_cast<float>(image.height));
        const std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

// Plain lit, noisy lit and unlit colours are drawn with one program, told apart per draw: the
// unlit box between two lit ones in thick red fog and a bright sun keeps its own colour, and
// the lit box drawn after it is fogged again.
TEST_F(SurfacePassTest, AnUnlitColourBetweenLitOnesKeepsItsColourInFogAndLight) {
    render::RenderFrame frame;
    frame.camera.position = {0, 0, 0};
    frame.sky.visible = false;
    frame.sky.clearColor = {0, 0, 0, 1};
    frame.sky.sunDirection = {0, 1, 0}; // Day: no glow
    frame.lighting.fogColor = {0.8f, 0.1f, 0.1f, 1};
    frame.lighting.fogDensity = 0.2f; // Nine tenths fogged at 8 units
    render::LightSource sun;
    sun.kind = render::LightKind::Directional;
    sun.direction = {0, 0, -1}; // Onto the boxes' fronts
    sun.intensity = 3;
    frame.lighting.lights.push_back(sun);
    for (const auto& [x, shader, texture] :
         {std::tuple{-3.0f, render::ShaderKind::Lit, render::TextureKind::None},
          std::tuple{0.0f, render::ShaderKind::Unlit, render::TextureKind::None},
          std::tuple{3.0f, render::ShaderKind::Lit, render::TextureKind::Noise}}) {
        render::MeshDraw box;
        box.mesh = render::MeshKind::Cube;
        box.world = glm::scale(glm::translate(glm::mat4(1), {x, 0, -8}), glm::vec3(2));
        box.material.shader = shader;
        box.material.texture = texture;
        box.material.color = {0.2f, 0.6f, 0.9f, 1};
        frame.meshes.push_back(box);
    }
    const render::PixelImage image = draw(frame);
    const glm::ivec3 unlit = pixel(image, {0.5f, 0.5f});
    EXPECT_NEAR(unlit.r, 51, 2);
    EXPECT_NEAR(unlit.g, 153, 2);
    EXPECT_NEAR(unlit.b, 230, 2);
    for (const float x : {0.29f, 0.71f}) {
        const glm::ivec3 lit = pixel(image, {x, 0.5f});
        EXPECT_GT(lit.r, 2 * lit.b) << "fogged at " << x;
    }
}

// Unlit textures and sprites share the lit textured program too: in thick red fog and a bright
// sun, beside a lit textured box drawn with it, a sprite and an unlit textured box show what
// they show in a frame with neither.
TEST_F(SurfacePassTest, UnlitTexturesAndSpritesIgnoreFogAndLight) {
    const auto frameWith = [](bool weather) {
        render::RenderFrame frame;
        frame.camera.position = {0, 0, 0};
        frame.sky.visible = false;
        frame.sky.clearColor = {0, 0, 0, 1};
        frame.sky.sunDirection = {0, 1, 0}; // Day: no glow
        if (weather) {
            frame.lighting.fogColor = {0.8f, 0.1f, 0.1f, 1};
            frame.lighting.fogDensity = 0.2f;
            render::LightSource sun;
            sun.kind = render::LightKind::Directional;
            sun.direction = {0, 0, -1};
            sun.intensity = 3;
            frame.lighting.lights.push_back(sun);
        }
        for (const auto& [x, shader] : {std::pair{-3.0f, render::ShaderKind::Lit},
                                        std::pair{0.0f, render::ShaderKind::Unlit}}) {
            render::MeshDraw box;
            box.mesh = render::MeshKind::Cube;
            box.world = glm::scale(glm::translate(glm::mat4(1), {x, 0, -8}), glm::vec3(2));
            box.material.shader = shader;
            box.material.texture = render::TextureKind::Ripples;
            box.material.color = {0.2f, 0.6f, 0.9f, 1};
            frame.meshes.push_back(box);
        }
        render::SpriteDraw sprite;
        sprite.position = {3, 0, -8};
        sprite.size = glm::vec2(2);
        sprite.color = {0.9f, 0.7f, 0.3f, 1};
        sprite.texture = render::TextureKind::SoftDisc;
        frame.sprites.push_back(sprite);
        return frame;
    };
    const render::PixelImage plain = draw(frameWith(false));
    const render::PixelImage weather = draw(frameWith(true));
    for (const glm::vec2 at : {glm::vec2(0.5f, 0.5f), glm::vec2(0.47f, 0.45f),
                               glm::vec2(0.71f, 0.5f), glm::vec2(0.69f, 0.47f)}) {
        const glm::ivec3 expected = pixel(plain, at);
        const glm::ivec3 seen = pixel(weather, at);
        EXPECT_GT(expected.r + expected.g + expected.b, 60) << "nothing drawn at " << at.x;
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(seen[c], expected[c], 1) << "at " << at.x << ", " << at.y;
        }
    }
    const glm::ivec3 lit = pixel(weather, {0.29f, 0.5f});
    EXPECT_GT(lit.r, 2 * lit.b) << "the lit box is fogged";
}

} // namespace
} // namespace nh::gl
