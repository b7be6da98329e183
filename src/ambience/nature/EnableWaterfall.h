/*
 * Binds the R key to the Waterfall slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableWaterfall final : public SceneSelector<&SceneSlots::Waterfall, Key::R> {};

} // namespace nh
