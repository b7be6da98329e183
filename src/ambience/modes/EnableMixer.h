#pragma once

#include "ambience/ModeSelector.h"
#include "input/Key.h"

namespace nh {

// N while the mixer plays only opens or closes its panel (MenuUIControl): its layers go on, and
// so does a scene chosen under them.
class EnableMixer final : public ModeSelector<Key::N, "MixerButton", false> {};

} // namespace nh
