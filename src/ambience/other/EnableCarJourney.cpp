/*
 * Registers the car journey scene's key selector as a component.
 */
#include "ambience/other/EnableCarJourney.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableCarJourney);

} // namespace nh
