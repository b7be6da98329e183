/*
 * Registers the hail storm scene's key selector as a component.
 */
#include "ambience/weather/EnableHailStorm.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableHailStorm);

} // namespace nh
