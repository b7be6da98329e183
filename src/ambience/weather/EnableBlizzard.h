/*
 * Binds keypad 5 to the Blizzard slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableBlizzard final : public SceneSelector<&SceneSlots::Blizzard, Key::Keypad5> {};

} // namespace nh
