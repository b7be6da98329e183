#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Keypad multiply and divide step the master volume up and down by 0.1. The stored value stays
// within 0 to 1, so that every press past an end is a no-op rather than one that a later press
// the other way must undo unheard.
class VolumeControl final : public ScriptComponent {
public:
    static constexpr KeyCode volumeUpKey = Key::KeypadMultiply;
    static constexpr KeyCode volumeDownKey = Key::KeypadDivide;
    static constexpr float volumeStep = 0.1f;

    void onFrame() override;

    // One step from a volume, kept within 0 to 1.
    static float stepped(float volume, float step);
};

} // namespace nh
