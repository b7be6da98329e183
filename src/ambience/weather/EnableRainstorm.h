/*
 * Binds keypad 8 to the RainStorm slot, whose name has a capital S.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableRainstorm final : public SceneSelector<&SceneSlots::RainStorm, Key::Keypad8> {};

} // namespace nh
