#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Swings its node along the world x axis between -7 and 7 at 2 units per second, as a
// function of game time (x is -7 at time 0); y and z are kept.
class TranslateObject final : public ScriptComponent {
public:
    static constexpr float swingLength = 14;
    static constexpr float swingSpeed = 2;

    // L − |repeat(v, 2L) − L|, where repeat wraps v into 0..m.
    static float pingPong(float v, float length);

    void onFrame() override;
};

} // namespace nh
