/*
 * Binds the T key to the CroakingFrog slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableCroakingFrog final : public SceneSelector<&SceneSlots::CroakingFrog, Key::T> {};

} // namespace nh
