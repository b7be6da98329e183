/*
 * Registers the night crickets scene's key selector as a component.
 */
#include "ambience/nature/EnableNightCrickets.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableNightCrickets);

} // namespace nh
