#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Keeps the screen from dimming for the rest of the run.
class SleepTimeOutNever final : public ScriptComponent {
public:
    static constexpr int neverSleep = -1;

    void onStart() override;
};

} // namespace nh
