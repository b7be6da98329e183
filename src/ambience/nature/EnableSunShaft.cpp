/*
 * Registers the sun shaft scene's key selector as a component.
 */
#include "ambience/nature/EnableSunShaft.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableSunShaft);

} // namespace nh
