#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Asks that the device stay awake for the rest of the run. On the desktop the machine then does
// not suspend while sound plays; the display still blanks as the desktop's settings say.
class SleepTimeOutNever final : public ScriptComponent {
public:
    static constexpr int neverSleep = -1;

    void onStart() override;
};

} // namespace nh
