/*
 * Binds the G key to the Cafe slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableCafe final : public SceneSelector<&SceneSlots::Cafe, Key::G> {};

} // namespace nh
