#pragma once

#include "platform/render/gl/FullScreenTriangle.h"
#include "platform/render/gl/ProgramSlot.h"

#include <array>
#include <glm/glm.hpp>

namespace nh::gl {

// The one pass at the window's own size: the scene image scaled up with linear filtering
// (which also softens its edges), the picture held from before a scene change blended in, the
// black-and-white curve and the tint. A full-screen pass is what a software rasteriser pays most
// for, so each of these is a variant used only while it shows (the vignette is already in the
// scene, worked out per vertex).
class CompositePass {
public:
    struct Settings {
        float heldWeight = 0.0f; // 0..1 of the held picture; 0 reads no held picture
        bool blackAndWhite = false;
        glm::vec4 tint{0.0f}; // rgb laid over by alpha
    };

    // Samples the scene on unit 0 and the held picture on unit 2; draws into whatever
    // framebuffer and viewport are bound.
    void draw(const Settings& settings);
    // Lays the held picture (unit 2) over what is drawn, by its weight, with blending on: a
    // scene drawn straight to the window fades in under it without an image of its own.
    void drawHeldOver(float heldWeight);

private:
    GlProgram& program(bool held, bool grey, bool tint);

    FullScreenTriangle triangle_;
    std::array<ProgramSlot, 8> programs_; // By variant
    ProgramSlot over_;
};

} // namespace nh::gl
