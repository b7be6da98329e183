#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/RenderImage.h"
#include "platform/render/gl/GreyscalePass.h"
#include "platform/render/gl/ParticlePass.h"
#include "platform/render/gl/ProceduralAssets.h"
#include "platform/render/gl/SkyPass.h"
#include "platform/render/gl/SurfacePass.h"
#include "platform/render/gl/TextCache.h"
#include "platform/render/gl/UiPass.h"

#include <vector>

namespace nh::gl {

// Draws one RenderFrame into the current OpenGL 3.3 context's back buffer: sky, opaque
// meshes, then blended meshes, sprites and particles back to front, the black-and-white pass
// and the tint, and the interface on top.
class Renderer {
public:
    // Needs a current context; throws std::runtime_error when a shader does not build.
    explicit Renderer(const char* fontPath = NH_FONT_PATH);

    void draw(const render::RenderFrame& frame, glm::ivec2 drawablePixels);

    // The frame last drawn, read from the back buffer: call it after draw, before swapping.
    render::PixelImage readFrame() const;

    std::size_t cachedLabelCount() const { return text_.size(); }

private:
    struct BlendedItem {
        enum class Kind : std::uint8_t { Mesh, Sprite, Particles } kind;
        std::size_t index;
        float depth;
    };

    void drawScene(const render::RenderFrame& frame, glm::vec2 viewport);
    void collectBlended(const render::RenderFrame& frame);

    ProceduralAssets assets_;
    TextCache text_;
    SkyPass sky_;
    SurfacePass surfaces_;
    ParticlePass particles_;
    UiPass ui_;
    GreyscalePass greyscale_;
    glm::ivec2 lastSize_{0};
    std::vector<BlendedItem> blended_; // Kept between frames for its capacity
};

} // namespace nh::gl
