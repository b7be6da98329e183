/*
 * Binds the K key to the SeaWaves slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableSeaWaves final : public SceneSelector<&SceneSlots::SeaWaves, Key::K> {};

} // namespace nh
