/*
 * Binds the S key to the City slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableCity final : public SceneSelector<&SceneSlots::City, Key::S> {};

} // namespace nh
