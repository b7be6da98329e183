/*
 * Registers the brown noise scene's key selector as a component.
 */
#include "ambience/other/EnableBrownNoise.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableBrownNoise);

} // namespace nh
