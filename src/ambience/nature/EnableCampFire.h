/*
 * Binds the Y key to the CampFire slot for switching.
 */
#pragma once

#include "ambience/SceneSelector.h"
#include "input/Key.h"

namespace nh {

class EnableCampFire final : public SceneSelector<&SceneSlots::CampFire, Key::Y> {};

} // namespace nh
