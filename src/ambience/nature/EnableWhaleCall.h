/*
 * Binds the W key to the WhaleCall slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableWhaleCall final : public SceneSelector<&SceneSlots::WhaleCall, Key::W> {};

} // namespace nh
