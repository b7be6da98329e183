/*
 * Binds the J key to the SunShaft slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableSunShaft final : public SceneSelector<&SceneSlots::SunShaft, Key::J> {};

} // namespace nh
