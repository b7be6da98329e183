#pragma once

#include "platform/input/KeyState.h"
#include "platform/math/Vec.h"

#include <array>

namespace nh {

// Pointer buttons (0 primary, 1 secondary, 2 middle) and position in pixels, measured from the
// bottom-left corner of the screen. A touch counts as the primary button.
struct PointerState {
    static constexpr int buttonCount = 3;

    std::array<bool, buttonCount> down{}; // went down during this frame
    std::array<bool, buttonCount> held{}; // is held now
    Vec2 position;
    bool overUi = false; // the press landed on an on-screen control, not the scene

    bool buttonDown(int b) const { return b >= 0 && b < buttonCount && down[b]; }
    bool buttonHeld(int b) const { return b >= 0 && b < buttonCount && held[b]; }
};

struct FrameInput {
    KeyState keys;
    PointerState pointer;
};

} // namespace nh
