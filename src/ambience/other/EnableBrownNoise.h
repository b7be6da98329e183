/*
 * Binds the H key to the BrownNoise slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableBrownNoise final : public SceneSelector<&SceneSlots::BrownNoise, Key::H> {};

} // namespace nh
