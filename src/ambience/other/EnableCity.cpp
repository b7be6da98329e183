/*
 * Registers the city scene's key selector as a scene component.
 */
#include "ambience/other/EnableCity.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableCity);

} // namespace nh
