#pragma once

#include "effects/RoadLoop.h"

namespace nh {

// The road pieces of a journey, in two paces.
using EndlessLoop = RoadLoop<50, 7>;
using EndlessLoop1 = RoadLoop<150, 2>;

} // namespace nh
