#pragma once

#include "effects/RoadLoop.h"

namespace nh {

// The road pieces of a journey, in two paces.
using EndlessLoop = RoadLoop<50.0f, 7.0f>;
using EndlessLoop1 = RoadLoop<150.0f, 2.0f>;

} // namespace nh
