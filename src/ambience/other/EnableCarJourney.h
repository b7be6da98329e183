/*
 * Binds the D key to the CarJourney slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableCarJourney final : public SceneSelector<&SceneSlots::CarJourney, Key::D> {};

} // namespace nh
