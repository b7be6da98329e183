/*
 * Registers the autumn leaves scene's key selector as a component.
 */
#include "ambience/nature/EnableAutumnLeaves.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableAutumnLeaves);

} // namespace nh
