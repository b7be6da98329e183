#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/OutlineSimplifier.h"
#include "platform/render/gl/ProceduralAssets.h"
#include "platform/render/gl/SurfacePass.h"

#include <epoxy/gl.h>
#include <span>
#include <vector>

namespace nh::gl {

// Antialiasing a software rasteriser can afford: the silhouettes of opaque meshes (MeshEdges)
// drawn over the finished scene as smooth, blended lines in the meshes' own lit colour, so the
// jagged rim of a tree, a roof or a hill against the sky is softened without a pass over the
// whole picture. Drawn after the sky (what the lines blend over must be there) and depth-tested
// against the scene, without writing depth.
//
// A smooth line costs its length in pixels and a fixed share; a busy scene's silhouettes would
// cost several times what the picture can spare, so each frame draws what fits in a budget,
// the clearest first: per pixel spent, a long line before a short one, a near one before one
// that the fog has faded into the sky behind it.
class OutlinePass {
public:
    // Pixels of line a frame may draw, each line counted perLinePixels longer for its fixed
    // share: about a millisecond of CPU on two llvmpipe threads at 1280 x 720.
    static constexpr float budgetPixels = 15000.0f;
    static constexpr float perLinePixels = 12.0f;

    OutlinePass();
    ~OutlinePass();
    OutlinePass(const OutlinePass&) = delete;
    OutlinePass& operator=(const OutlinePass&) = delete;

    // `opaque`: indices into frame.meshes of the meshes to outline; viewport in pixels. Leaves
    // blending off and the depth mask on.
    void draw(const render::RenderFrame& frame, std::span<const std::size_t> opaque,
              const glm::mat4& viewProjection, glm::vec2 viewport, SurfacePass& surfaces,
              ProceduralAssets& assets);

    // Of the last frame drawn: its lines, and what they were counted at against the budget.
    std::size_t lastLineCount() const { return indices_.size() / 2; }
    float lastSpent() const { return spent_; }

private:
    struct Run {
        std::size_t mesh;  // Index into frame.meshes
        std::size_t first; // Into lines_, then into indices_
        std::size_t count;
    };

    void choose(float fogDensity); // Fills chosen_, then indices_ and runs_ from it
    void chooseClearest(float fogDensity);

    GLuint buffer_ = 0;
    OutlineSimplifier simplifier_;
    std::vector<OutlineEdge> outline_; // Of one mesh
    std::vector<OutlineLine> lines_;
    std::vector<std::uint32_t> order_; // Into lines_, clearest first
    std::vector<float> priority_;      // By line
    std::vector<std::uint8_t> chosen_; // By line
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    float spent_ = 0.0f;
};

} // namespace nh::gl
