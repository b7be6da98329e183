/*
 * Binds keypad 2 to the StrongGale slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableStrongGale final : public SceneSelector<&SceneSlots::StrongGale, Key::Keypad2> {};

} // namespace nh
