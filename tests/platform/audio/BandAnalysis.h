#pragma once

#include <cstddef>
#include <vector>

namespace nh::audio::testing {

// Measurements by frequency band for the tests of the sound models.

// The mono signal through a fourth-order band between low and high Hz (0 leaves that side open).
std::vector<float> bandPassed(const std::vector<float>& mono, float lowHz, float highHz);

// Level in dB of consecutive blocks of `blockFrames` samples.
std::vector<double> blockLevelsDb(const std::vector<float>& mono, std::size_t blockFrames);

// Correlation of left and right above `aboveHz`: 1 for a centred (mono) sound, near 0 for a wide
// one.
double interChannelCorrelation(const std::vector<float>& interleavedStereo, float aboveHz);

// Times (s) of sharp rises: 2 ms blocks more than `jumpDb` above the median level of the
// preceding 250 ms, at least `refractorySeconds` apart.
std::vector<double> onsetTimes(const std::vector<float>& mono, double jumpDb,
                               double refractorySeconds);

} // namespace nh::audio::testing
