#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Quits on a physical Escape; on-screen buttons cannot quit.
class ExitApp final : public ScriptComponent {
public:
    static constexpr KeyCode exitKey = Key::Escape;
    static constexpr int exitCode = 0;

    void onFrame() override;
};

} // namespace nh
