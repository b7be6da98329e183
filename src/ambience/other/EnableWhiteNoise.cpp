/*
 * Registers the white noise scene's key selector as a component.
 */
#include "ambience/other/EnableWhiteNoise.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableWhiteNoise);

} // namespace nh
