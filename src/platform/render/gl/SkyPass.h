#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/CloudLayer.h"
#include "platform/render/gl/ProgramSlot.h"
#include "platform/render/gl/ScreenGrid.h"

#include <vector>

namespace nh::gl {

// The procedural sky: a gradient chosen by the sun's altitude with the sun's and moon's
// glow and the weather's greying, darkening and tint, worked out on a coarse screen grid (it
// is smooth, so per-vertex is enough); then the stars and the sun and moon discs as points,
// and the clouds over them.
// It is drawn after the opaque meshes at the far plane, so hidden sky costs nothing.
class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // lookScale: pixels of the full-size scene per pixel drawn; the stars keep their size.
    void draw(const render::RenderFrame& frame, const glm::mat4& viewProjection,
              float pixelsPerRadian, float lookScale);
    // draw() in two parts: the gradient, which holds still, and the stars, sun, moon and
    // clouds over it, which twinkle and drift.
    void drawBackground(const render::RenderFrame& frame, const glm::mat4& viewProjection);
    void drawOver(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                  float pixelsPerRadian, float lookScale);

private:
    struct CelestialPoint {
        glm::vec3 direction; // Unit, towards the point
        float pixels;        // Diameter on screen
        float brightness;    // 0..1
        float seed;          // 0..1, phase of twinkling
    };

    void drawGradient(const render::RenderFrame& frame, const glm::mat4& viewProjection);
    void drawCelestial(const render::RenderFrame& frame, const glm::mat4& viewProjection,
                       float pixelsPerRadian, float lookScale);

    ProgramSlot gradient_; // Made when a sky first shows
    ProgramSlot points_;   // Made when a star, the sun or the moon first shows
    ScreenGrid grid_;
    CloudLayer clouds_;
    GLuint pointArray_ = 0;
    GLuint pointVertices_ = 0;
    std::vector<CelestialPoint> celestial_; // Stars, then the sun and the moon
    std::size_t starCount_ = 0;
};

} // namespace nh::gl
