/*
 * Registers the shower scene's key selector as a scene component.
 */
#include "ambience/other/EnableShower.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableShower);

} // namespace nh
