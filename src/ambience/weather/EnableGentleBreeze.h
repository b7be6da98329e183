/*
 * Binds keypad 4 to the GentleBreeze slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableGentleBreeze final : public SceneSelector<&SceneSlots::GentleBreeze, Key::Keypad4> {};

} // namespace nh
