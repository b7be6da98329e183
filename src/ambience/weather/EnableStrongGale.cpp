/*
 * Registers the strong gale scene's key selector as a component.
 */
#include "ambience/weather/EnableStrongGale.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableStrongGale);

} // namespace nh
