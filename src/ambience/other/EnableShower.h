/*
 * Binds the F4 key to the Shower slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableShower final : public SceneSelector<&SceneSlots::Shower, Key::F4> {};

} // namespace nh
