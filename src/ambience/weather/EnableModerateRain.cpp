/*
 * Registers the moderate rain scene's key selector as a component.
 */
#include "ambience/weather/EnableModerateRain.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableModerateRain);

} // namespace nh
