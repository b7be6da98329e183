#pragma once

#include "platform/render/gl/GlowImage.h"
#include "platform/render/gl/ProgramSlot.h"
#include "platform/render/gl/RenderTarget.h"

#include <vector>

namespace nh::gl {

// A soft glow round what is brightest in the picture (lamps, fire, the moon, lit windows).
// The scene is copied at kCopyPixels (an eighth of 1280 x 720 each way), read back a frame
// later, and its glow worked out there (GlowImage); the glow is then added to the scene only
// over the tiles it reaches, so a dark picture costs one small copy and a read, and a lamp the
// pixels round it; a glow that holds still is worked out again only every few frames.
// A blur over the whole picture on the GL would be several full-screen passes, the dearest
// thing there is for a software rasteriser.
class BloomPass {
public:
    static constexpr int kCopyPixels = 160 * 90; // Most pixels of the copy read back
    static constexpr int kIdleCopyInterval = 4;  // Frames between copies while nothing glows
    // Frames between copies while the glow holds still (a lamp, a lit window, the moon): in
    // between, the glow last worked out is added again. One that moves (a fire's flicker,
    // passing lights) changes by more than kSteadyLevels and is followed on every frame.
    static constexpr int kSteadyCopyInterval = 3;
    static constexpr int kSteadyLevels = 1; // Of 255, at any texel of the glow

    BloomPass();
    ~BloomPass();
    BloomPass(const BloomPass&) = delete;
    BloomPass& operator=(const BloomPass&) = delete;

    // Copies the picture from framebuffer's readBuffer (size pixels) and adds the glow of the
    // copy made on the last call, times gain, to it. Call it with depth testing and blending off;
    // it leaves them off, that framebuffer bound for drawing and reading, and its viewport set.
    void draw(GLuint framebuffer, GLenum readBuffer, glm::ivec2 size, float gain);
    void release(); // The copy and the glow texture, while no glow is drawn

private:
    void upload();
    bool holdsStill() const; // The glow just worked out, against the one before it
    void add();              // The glow in the texture, over the tiles it reaches

    RenderTarget copy_{false};
    bool copied_ = false;  // copy_ holds the last frame's scene
    int framesToCopy_ = 0; // Before the next copy, while nothing glows or the glow holds still
    bool steady_ = false;  // The glow in the texture holds still: added again between copies
    GlowImage glow_;
    std::vector<std::uint8_t> readBack_;
    std::vector<std::uint8_t> lastGlow_; // The pixels of the glow worked out before
    ProgramSlot program_;                // Made on the first night
    GLuint texture_ = 0;
    glm::ivec2 textureSize_{0};
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
};

} // namespace nh::gl
