/*
 * Registers the meditation mode's key selector as a scene component.
 */
#include "ambience/modes/EnableMeditate.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableMeditate);

} // namespace nh
