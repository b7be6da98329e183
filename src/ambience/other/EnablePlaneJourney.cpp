/*
 * Registers the plane journey scene's key selector as a component.
 */
#include "ambience/other/EnablePlaneJourney.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnablePlaneJourney);

} // namespace nh
