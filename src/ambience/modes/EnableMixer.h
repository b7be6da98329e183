/*
 * Enters the mixer mode on N, through the MixerButton field.
 */
#pragma once

#include "ambience/ModeSelector.h"
#include "input/Key.h"

namespace nh {

class EnableMixer final : public ModeSelector<Key::N, "MixerButton"> {};

} // namespace nh
