/*
 * Binds the P key, not a keypad key, to the ModerateHail slot.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableModerateHail final : public SceneSelector<&SceneSlots::ModerateHail, Key::P> {};

} // namespace nh
