/*
 * Binds keypad 9 to the ModerateRain slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableModerateRain final : public SceneSelector<&SceneSlots::ModerateRain, Key::Keypad9> {};

} // namespace nh
