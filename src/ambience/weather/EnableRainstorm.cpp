/*
 * Registers the rainstorm selector, spelt with a small s, as a component.
 */
#include "ambience/weather/EnableRainstorm.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableRainstorm);

} // namespace nh
