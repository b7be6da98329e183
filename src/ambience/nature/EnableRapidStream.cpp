/*
 * Registers the rapid stream scene's key selector as a component.
 */
#include "ambience/nature/EnableRapidStream.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableRapidStream);

} // namespace nh
