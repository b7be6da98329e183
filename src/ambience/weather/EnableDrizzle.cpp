/*
 * Registers the drizzle scene's key selector as a scene component.
 */
#include "ambience/weather/EnableDrizzle.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableDrizzle);

} // namespace nh
