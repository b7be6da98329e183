/*
 * Binds keypad 7 to the SnowFlurry slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableSnowFlurry final : public SceneSelector<&SceneSlots::SnowFlurry, Key::Keypad7> {};

} // namespace nh
