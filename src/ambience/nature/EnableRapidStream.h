/*
 * Binds the L key to the RapidStream slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableRapidStream final : public SceneSelector<&SceneSlots::RapidStream, Key::L> {};

} // namespace nh
