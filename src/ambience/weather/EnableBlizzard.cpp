/*
 * Registers the blizzard scene's key selector as a scene component.
 */
#include "ambience/weather/EnableBlizzard.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableBlizzard);

} // namespace nh
