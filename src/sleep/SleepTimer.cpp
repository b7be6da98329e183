/*
 * Does its work in the activation hook alone, through the roster.
 */
#include "sleep/SleepTimer.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(SleepTimer);

void SleepTimer::onActivate() {
    roster.allScenesOff(*this);
}

} // namespace nh
