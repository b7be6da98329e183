/*
 * Registers the two road loop paces as separate component types.
 */
#include "effects/EndlessLoop.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EndlessLoop);
NH_REGISTER_COMPONENT(EndlessLoop1);

} // namespace nh
