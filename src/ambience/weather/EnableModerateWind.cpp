/*
 * Registers the moderate wind scene's key selector as a component.
 */
#include "ambience/weather/EnableModerateWind.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableModerateWind);

} // namespace nh
