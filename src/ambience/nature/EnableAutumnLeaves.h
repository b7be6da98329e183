/*
 * Makes AutumnLeaves the only active scene slot on I, through SceneSelector's per-frame poll.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableAutumnLeaves final : public SceneSelector<&SceneSlots::AutumnLeaves, Key::I> {};

} // namespace nh
