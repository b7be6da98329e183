/*
 * Binds the F1 key to the Heartbeat slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableHeartbeat final : public SceneSelector<&SceneSlots::Heartbeat, Key::F1> {};

} // namespace nh
