/*
 * Registers the sea waves scene's key selector as a component.
 */
#include "ambience/nature/EnableSeaWaves.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableSeaWaves);

} // namespace nh
