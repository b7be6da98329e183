/*
 * Binds the F3 key to the TrainJourney slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableTrainJourney final : public SceneSelector<&SceneSlots::TrainJourney, Key::F3> {};

} // namespace nh
