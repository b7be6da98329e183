#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Keypad period pauses all audio or resumes it; the master volume is left alone.
class ToggleMute final : public ScriptComponent {
public:
    static constexpr KeyCode muteKey = Key::KeypadPeriod;

    void onFrame() override;
};

} // namespace nh
