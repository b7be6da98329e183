/*
 * Binds the F2 key to the PinkNoise slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnablePinkNoise final : public SceneSelector<&SceneSlots::PinkNoise, Key::F2> {};

} // namespace nh
