/*
 * Registers the bird chirping scene's key selector as a component.
 */
#include "ambience/nature/EnableBirdChirping.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableBirdChirping);

} // namespace nh
