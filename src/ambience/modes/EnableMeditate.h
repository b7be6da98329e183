/*
 * Enters the meditation mode on B, through the MeditateButton field.
 */
#pragma once

#include "ambience/ModeSelector.h"
#include "input/Key.h"

namespace nh {

class EnableMeditate final : public ModeSelector<Key::B, "MeditateButton"> {};

} // namespace nh
