/*
 * Binds keypad 0 to the Drizzle slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableDrizzle final : public SceneSelector<&SceneSlots::Drizzle, Key::Keypad0> {};

} // namespace nh
