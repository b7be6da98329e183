/*
 * Registers the moderate snow scene's key selector as a component.
 */
#include "ambience/weather/EnableModerateSnow.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableModerateSnow);

} // namespace nh
