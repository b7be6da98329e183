#pragma once

#include "tv/TVOverlayHandOff.h"

namespace nh {

// Opens the TV menu overlay on the Menu key, then enables the closing component and disables
// the opening one (itself, as the scene binds them).
class UIControllerTVActivate final : public TVOverlayHandOff {
public:
    void onFrame() override;
};

} // namespace nh
