/*
 * Registers the desk fan scene's key selector as a component.
 */
#include "ambience/other/EnableDeskFan.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableDeskFan);

} // namespace nh
