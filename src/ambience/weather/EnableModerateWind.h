/*
 * Binds keypad 3 to the ModerateWind slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableModerateWind final : public SceneSelector<&SceneSlots::ModerateWind, Key::Keypad3> {};

} // namespace nh
