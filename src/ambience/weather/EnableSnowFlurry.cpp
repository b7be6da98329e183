/*
 * Registers the snow flurry scene's key selector as a component.
 */
#include "ambience/weather/EnableSnowFlurry.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableSnowFlurry);

} // namespace nh
