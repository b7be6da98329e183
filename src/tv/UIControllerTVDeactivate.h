#pragma once

#include "tv/TVOverlayHandOff.h"

namespace nh {

// Closes the TV menu overlay on the Menu key, then disables the closing component (itself, as
// the scene binds them) and enables the opening one.
class UIControllerTVDeactivate final : public TVOverlayHandOff {
public:
    void onFrame() override;
};

} // namespace nh
