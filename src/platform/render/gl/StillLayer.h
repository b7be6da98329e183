#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/RenderTarget.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace nh::gl {

// The still part of the faded picture kept in an image with its depth: the sky's gradient and
// the opaque meshes that have not moved. A frame then starts as a copy of it (same size and
// format, so the driver copies memory instead of shading a pass) and draws over it only what
// moves: swaying trees, passing country, and the sky's stars and clouds. On a software
// rasteriser the still meshes and the sky are most of a faded frame; the copy is a fraction of
// a millisecond at 512 x 288.
//
// A mesh counts as still until it is seen to change (more than kTolerance in any of its
// numbers, about a third of a pixel drawn at a metre or a quarter of a colour level); from then
// on it is drawn every frame, until it has held still for kCalmFrames: it is kept again the
// next time the image is drawn. The image is drawn again when a still mesh or the look (camera,
// sky, lighting, size) has drifted from what it was drawn with, and only once the look holds
// still from one frame to the next: a flickering fire or a lightning stroke is drawn as before.
class StillLayer {
public:
    static constexpr float kTolerance = 1e-3f;
    static constexpr int kCalmFrames = 50; // Five seconds of the faded picture

    enum class Use {
        None,  // Draw the frame as usual
        Build, // Draw the still part into image(), then use it
        Reuse, // image() holds this frame's still part
    };

    // frame: the faded frame about to be drawn at size; opaque: its opaque meshes (depth and
    // index); skyShown: whether the sky's gradient is drawn. Afterwards isStill(i) tells the
    // meshes that are in the image (or about to be drawn into it): none when it gives None.
    Use plan(const render::RenderFrame& frame,
             const std::vector<std::pair<float, std::size_t>>& opaque, glm::ivec2 size,
             bool skyShown);
    bool isStill(std::size_t mesh) const { return mesh < still_.size() && still_[mesh] != 0; }
    // The image to draw the still part into (Build) or copy from; false if it cannot be made.
    bool bindImage(glm::ivec2 size) { return image_.bind(size); }
    // Copies the image, colour and depth, into framebuffer (of the same size).
    void copyTo(GLuint framebuffer) const;
    void release(); // Leaving the faded picture: its image and what it was drawn with

private:
    void describe(const render::RenderFrame& frame, glm::ivec2 size, bool skyShown);
    static void describe(const render::MeshDraw& mesh, std::vector<float>& out);
    static bool near(const float* a, const float* b, std::size_t count);
    bool meshNear(std::size_t mesh, const std::vector<float>& other,
                  const std::vector<std::size_t>& otherStart) const;

    RenderTarget image_{true};
    bool drawn_ = false;              // image_ holds the still part described in drawnLook_
    std::vector<float> look_;         // This frame's camera, sky, lighting and size
    std::vector<float> lastLook_;     // The last frame's
    std::vector<float> drawnLook_;    // What image_ was drawn with
    std::vector<float> meshes_;       // This frame's meshes, one after another
    std::vector<std::size_t> starts_; // Where each one's numbers start in meshes_, and the end
    std::vector<float> lastMeshes_;   // The last frame's
    std::vector<std::size_t> lastStarts_;
    std::vector<float> drawnMeshes_; // As image_ was drawn
    std::vector<std::size_t> drawnStarts_;
    std::vector<std::uint8_t> still_; // Per mesh of the frame: in the image
    std::vector<std::uint8_t> moved_; // Per mesh: seen to change, and not calm since
    std::vector<int> calm_;           // Per moved mesh: frames since it last changed
};

} // namespace nh::gl
