/*
 * Binds the Q key to the NightCrickets slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableNightCrickets final : public SceneSelector<&SceneSlots::NightCrickets, Key::Q> {};

} // namespace nh
