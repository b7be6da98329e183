/*
 * Binds the F5 key to the PlaneJourney slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnablePlaneJourney final : public SceneSelector<&SceneSlots::PlaneJourney, Key::F5> {};

} // namespace nh
