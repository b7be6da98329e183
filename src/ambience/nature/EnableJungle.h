/*
 * Binds the E key to the Jungle slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableJungle final : public SceneSelector<&SceneSlots::Jungle, Key::E> {};

} // namespace nh
