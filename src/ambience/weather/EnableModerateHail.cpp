/*
 * Registers the moderate hail scene's key selector as a component.
 */
#include "ambience/weather/EnableModerateHail.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableModerateHail);

} // namespace nh
