/*
 * Binds keypad 1 to the Hail slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableHail final : public SceneSelector<&SceneSlots::Hail, Key::Keypad1> {};

} // namespace nh
