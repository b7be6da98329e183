/*
 * Binds the U key to the BirdChirping slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableBirdChirping final : public SceneSelector<&SceneSlots::BirdChirping, Key::U> {};

} // namespace nh
