/*
 * Registers the camp fire scene's key selector as a component.
 */
#include "ambience/nature/EnableCampFire.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableCampFire);

} // namespace nh
