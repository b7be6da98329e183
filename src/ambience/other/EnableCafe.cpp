/*
 * Registers the cafe scene's key selector as a scene component.
 */
#include "ambience/other/EnableCafe.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableCafe);

} // namespace nh
