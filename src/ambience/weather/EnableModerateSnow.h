/*
 * Binds keypad 6 to the ModerateSnow slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableModerateSnow final : public SceneSelector<&SceneSlots::ModerateSnow, Key::Keypad6> {};

} // namespace nh
