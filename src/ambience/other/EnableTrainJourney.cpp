/*
 * Registers the train journey scene's key selector as a component.
 */
#include "ambience/other/EnableTrainJourney.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableTrainJourney);

} // namespace nh
