/*
 * Registers the heartbeat scene's key selector as a scene component.
 */
#include "ambience/other/EnableHeartbeat.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableHeartbeat);

} // namespace nh
