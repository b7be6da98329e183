/*
 * Binds the O key, not a keypad key, to the HailStorm slot.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableHailStorm final : public SceneSelector<&SceneSlots::HailStorm, Key::O> {};

} // namespace nh
