#pragma once

#include "platform/render/gl/FullScreenTriangle.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/RenderTarget.h"

namespace nh::gl {

// The soft glow around the brightest things in the picture (lamps, windows, fire, the moon):
// what stands above a threshold is kept at a quarter of the scene's size, blurred there in
// two directions, and added back by the composite. At that size it costs a few percent of
// one full-screen pass.
class BloomPass {
public:
    BloomPass();

    // Samples the scene image; false when the glow image cannot be made (nothing to add).
    bool run(const RenderTarget& scene);
    void bindResult(int unit) const { result_.bindTexture(unit); }

private:
    GlProgram bright_;
    GlProgram blur_;
    FullScreenTriangle triangle_;
    RenderTarget result_{false};
    RenderTarget scratch_{false};
};

} // namespace nh::gl
