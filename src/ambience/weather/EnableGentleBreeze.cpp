/*
 * Registers the gentle breeze scene's key selector as a component.
 */
#include "ambience/weather/EnableGentleBreeze.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableGentleBreeze);

} // namespace nh
