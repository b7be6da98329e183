/*
 * Registers the mixer mode's key selector as a scene component.
 */
#include "ambience/modes/EnableMixer.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableMixer);

} // namespace nh
