/*
 * Registers the pink noise scene's key selector as a component.
 */
#include "ambience/other/EnablePinkNoise.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnablePinkNoise);

} // namespace nh
