#pragma once

#include "platform/render/gl/FullScreenTriangle.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/RenderTarget.h"

namespace nh::gl {

// The soft glow around the brightest things in the picture (lamps, windows, fire, the moon):
// what stands above a threshold is kept at a quarter of the scene's size, blurred there in
// two directions, and added back onto the scene image, not in the composite at window size,
// where each extra read would cost up to nine times as much.
class BloomPass {
public:
    BloomPass();

    // strength: share of the glow added; 0 costs nothing. Leaves the scene image bound.
    void addTo(RenderTarget& scene, float strength);

private:
    bool blur(const RenderTarget& scene); // Into result_; false when it cannot be made

    GlProgram bright_;
    GlProgram blur_;
    GlProgram add_;
    FullScreenTriangle triangle_;
    RenderTarget result_{false};
    RenderTarget scratch_{false};
};

} // namespace nh::gl
