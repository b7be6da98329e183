/*
 * Lets the destruction of one node activate another.
 */
#include "tv/TriggerActive.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(TriggerActive);

void TriggerActive::onDestroy() {
    Object->setActive(true);
}

} // namespace nh
