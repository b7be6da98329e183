#include "platform/sky/Lightning.h"

#include "platform/scene/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nh {
namespace {

float nextWait(Random& random) {
    const float uniform = std::max(random.range(0.0f, 1.0f), 1e-6f);
    return std::clamp(Lightning::shortestWait - Lightning::meanExtraWait * std::log(uniform),
                      Lightning::shortestWait, Lightning::longestWait);
}

} // namespace

void Lightning::advance(float seconds, Random& random) {
    if (untilNext_ < 0) {
        untilNext_ = nextWait(random);
    }
    sinceStroke_ += seconds;
    untilNext_ -= seconds;
    if (untilNext_ <= 0) {
        sinceStroke_ = 0;
        bearing_ = random.range(-0.9f, 0.9f);
        untilNext_ = nextWait(random);
    }
}

float Lightning::brightness() const {
    if (sinceStroke_ >= strokeSeconds) {
        return 0;
    }
    // A first flicker, a brighter second one, then a slow fade: each rises and falls
    // smoothly, so nothing jumps between two frames.
    const auto pulse = [this](float centre, float width) {
        const float x = (sinceStroke_ - centre) / width;
        return std::exp(-x * x);
    };
    return std::min(1.0f, 0.55f * pulse(0.07f, 0.05f) + pulse(0.24f, 0.07f) +
                              0.35f * pulse(0.42f, 0.13f));
}

} // namespace nh
