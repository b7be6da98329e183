/*
 * Registers the croaking frog scene's key selector as a component.
 */
#include "ambience/nature/EnableCroakingFrog.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableCroakingFrog);

} // namespace nh
