/*
 * Registers the waterfall scene's key selector as a scene component.
 */
#include "ambience/nature/EnableWaterfall.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableWaterfall);

} // namespace nh
