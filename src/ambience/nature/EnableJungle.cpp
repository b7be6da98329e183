/*
 * Registers the jungle scene's key selector as a scene component.
 */
#include "ambience/nature/EnableJungle.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableJungle);

} // namespace nh
