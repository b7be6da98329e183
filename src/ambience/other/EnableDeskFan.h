/*
 * Binds the A key to the DeskFan slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableDeskFan final : public SceneSelector<&SceneSlots::DeskFan, Key::A> {};

} // namespace nh
