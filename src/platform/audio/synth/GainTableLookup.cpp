/*
 * Finds a gain by a linear scan for the exact, case-sensitive name; if a name occurs twice, the
 * first entry wins.
 */
#include "platform/audio/synth/GainTable.h"

#include <algorithm>

namespace nh::audio {

float calibratedGainDb(std::string_view name) {
    const auto gains = calibratedGains();
    const auto found = std::find_if(gains.begin(), gains.end(), [name](const CalibratedGain& gain) {
        return gain.name == name;
    });
    return found == gains.end() ? 0.0f : found->gainDb;
}

} // namespace nh::audio
