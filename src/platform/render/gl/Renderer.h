#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/RenderImage.h"
#include "platform/render/gl/BloomPass.h"
#include "platform/render/gl/CompositePass.h"
#include "platform/render/gl/OutlinePass.h"
#include "platform/render/gl/ParticlePass.h"
#include "platform/render/gl/ProceduralAssets.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/SkyPass.h"
#include "platform/render/gl/StillLayer.h"
#include "platform/render/gl/SurfacePass.h"
#include "platform/render/gl/TextCache.h"
#include "platform/render/gl/UiPass.h"
#include "platform/render/gl/ViewCover.h"

#include <vector>

namespace nh::gl {

// Draws one RenderFrame into the current OpenGL 3.3 context's back buffer. The 3D scene is
// drawn at most at SceneResolution's size: opaque meshes front to back, the sky where they
// left it showing, smooth lines over the opaque meshes' silhouettes, then blended meshes,
// sprites and particles back to front, and the halos of lamps in the dark. When the window is
// larger or the frame needs it, the scene goes into an off-screen image and one composite pass
// scales it up to the window with any held picture, the black-and-white curve and the tint;
// otherwise it goes straight to the window. At dusk and at night the brightest parts then get a
// soft glow (BloomPass). The interface is drawn on top at the window's own size, so text stays
// sharp.
class Renderer {
public:
    struct Settings {
        // Smooth lines over the silhouettes of opaque meshes (OutlinePass) while the scene is
        // drawn at full size; once the menu has faded the smooth upscale softens the edges.
        bool smoothOutlines = true;
    };

    // Needs a current context; throws std::runtime_error when a shader does not build.
    explicit Renderer(const char* fontPath = NH_FONT_PATH);
    Renderer(Settings settings, const char* fontPath = NH_FONT_PATH);

    // drawablePixels: the window's drawable, read after every resize and mode change.
    void draw(const render::RenderFrame& frame, glm::ivec2 drawablePixels);

    // The frame last drawn, read from the back buffer: call it after draw, before swapping.
    render::PixelImage readFrame() const;

    void setSettings(Settings settings) { settings_ = settings; }

    std::size_t cachedLabelCount() const { return text_.size(); }
    glm::ivec2 sceneSize() const { return sceneSize_; } // Of the last frame drawn

private:
    struct BlendedItem {
        enum class Kind : std::uint8_t { Mesh, Sprite, Particles } kind;
        std::size_t index;
        float depth;
    };

    void drawScene(const render::RenderFrame& frame, glm::vec2 viewport, bool offscreen);
    void sortOpaque(const render::RenderFrame& frame);
    // The opaque meshes and the sky into the bound framebuffer; faded, the still part of them
    // from still_ where it can be kept.
    void drawOpaqueAndSky(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                          float pixelsPerRadian, ViewCover::Box open, bool offscreen);
    void drawBlended(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                     const glm::mat4& projection, glm::vec2 viewport);
    void drawHalos(const render::RenderFrame& frame, const glm::mat4& viewProjection);
    void drawGlow(const render::RenderFrame& frame, bool offscreen);
    void collectBlended(const render::RenderFrame& frame);

    static constexpr float glowGain = 1.2f; // Of the glow at night, where glowStrength is 0.5
    static constexpr float crossFadeSeconds = 0.8f; // Shortest time a scene change blends
    // The held picture's weight this frame, 0 when none is held.
    float holdForCrossFade(float crossFade, float time);
    void warnOnce(const char* what);

    Settings settings_;
    ProceduralAssets assets_;
    TextCache text_;
    SkyPass sky_;
    SurfacePass surfaces_;
    ParticlePass particles_;
    UiPass ui_;
    CompositePass composite_;
    BloomPass bloom_;
    OutlinePass outlines_;
    StillLayer still_;
    RenderTarget scene_{true};
    RenderTarget held_{false};
    float lastCrossFade_ = 0.0f;
    float fadeStart_ = 0.0f;
    bool holding_ = false;       // held_ has the picture from before a scene change
    bool lastOffscreen_ = false; // The last frame went through scene_
    glm::ivec2 shownSize_{0};    // Of the last frame drawn
    bool warned_ = false;
    int largestSide_ = 0; // What the GL can allocate or address
    glm::ivec2 lastSize_{0};
    glm::ivec2 sceneSize_{0};
    float lookScale_ = 1.0f;           // Pixels of the full-size scene per pixel of the scene drawn
    std::vector<BlendedItem> blended_; // Kept between frames for its capacity
    std::vector<std::pair<float, std::size_t>> opaque_; // Depth, mesh index
    std::vector<std::size_t> outlined_;                 // Mesh indices
};

} // namespace nh::gl
