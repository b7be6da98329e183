#include "platform/postfx/PostProcessFilter.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(PostProcessFilter);

} // namespace nh
