#include "platform/music/MusicPlayer.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(MusicPlayer);

} // namespace nh
