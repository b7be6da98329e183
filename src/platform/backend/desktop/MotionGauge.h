#pragma once

#include "platform/render/RenderFrame.h"

#include <cstddef>
#include <vector>

namespace nh {

struct MotionReading {
    float speed = 0;      // Probe units a second: pixels, or 8-bit colour levels for fades
    bool changed = false; // Something changed whose speed cannot be told (a text, a new item)
};

// Tells how fast the picture changes from one described frame to the next, in what a viewer
// sees: pixels per second for things that move, 8-bit colour levels per second for fades.
// Each frame is reduced to a list of such probes (mesh centres and corners on screen, colours,
// texture scroll, the sun's place, the interface's rectangles and colours); two frames with
// the same items compare probe by probe.
class MotionGauge {
public:
    // What the night sky's twinkling stars count as: a change, too slow to measure.
    static constexpr float twinkleSpeed = 0.1f;

    // `particleSpeed`: how fast the frame's particles cross the screen, pixels per second.
    // `seconds`: since the frame of the previous call.
    MotionReading read(const render::RenderFrame& frame, float particleSpeed, glm::vec2 viewport,
                       double seconds);

private:
    void describe(const render::RenderFrame& frame, glm::vec2 viewport);

    std::vector<float> probes_, previous_;
    std::size_t shape_ = 0, previousShape_ = 0;
    bool first_ = true;
};

} // namespace nh
