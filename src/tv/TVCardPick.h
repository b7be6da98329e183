#pragma once

#include "tv/TVOverlayHandOff.h"

namespace nh {

// Picking a card of the open TV overlay closes it: when the key of any card's button goes down
// while the closing component listens, the overlay is hidden and the pair handed back to the
// opening component, just as the Menu key would.
class TVCardPick final : public TVOverlayHandOff {
public:
    void onFrame() override;

private:
    bool cardPicked() const;
};

} // namespace nh
