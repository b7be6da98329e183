/*
 * Binds the F key to the WhiteNoise slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableWhiteNoise final : public SceneSelector<&SceneSlots::WhiteNoise, Key::F> {};

} // namespace nh
