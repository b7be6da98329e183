/*
 * Registers the whale call scene's key selector as a component.
 */
#include "ambience/nature/EnableWhaleCall.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableWhaleCall);

} // namespace nh
