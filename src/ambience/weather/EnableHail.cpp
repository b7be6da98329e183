/*
 * Registers the lightest hail scene's key selector as a component.
 */
#include "ambience/weather/EnableHail.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableHail);

} // namespace nh
