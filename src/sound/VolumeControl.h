#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Keypad multiply and divide step the master volume up and down by 0.1. No bound is applied
// here: the sum is written as it comes out in 32-bit floats, and the mixer clamps the gain.
class VolumeControl final : public ScriptComponent {
public:
    static constexpr KeyCode volumeUpKey = Key::KeypadMultiply;
    static constexpr KeyCode volumeDownKey = Key::KeypadDivide;
    static constexpr float volumeStep = 0.1f;

    void onFrame() override;
};

} // namespace nh
