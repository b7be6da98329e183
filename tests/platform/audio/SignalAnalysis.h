#pragma once

#include <cstddef>
#include <vector>

namespace nh::audio::testing {

// Offline measurements used by the audio tests.

struct Loudness {
    double integratedLufs = -70.0;
    double truePeakDb = -70.0;
};
Loudness measureLoudness(const std::vector<float>& interleavedStereo, float sampleRate);
// Several takes measured as one programme (integrated over all, highest true peak).
Loudness measureLoudness(const std::vector<std::vector<float>>& takes, float sampleRate);

struct SpectrumSlope {
    double dbPerOctave = 0.0;
    double rippleDb = 0.0; // largest deviation of a third-octave band from the fitted line
};
// Welch power spectrum of a mono signal, fitted in third-octave bands between low and high Hz.
SpectrumSlope spectrumSlope(const std::vector<float>& mono, float sampleRate, double lowHz,
                            double highHz);

// Clicks: positions where the residual of a linear predictor (order 16, fitted per block of 4096
// samples) stands `threshold` times above its RMS over the surrounding 1024 samples, and above
// -40 dB of the local signal level and -80 dBFS. A continuous sound, however noisy, is predicted
// about equally well everywhere; a discontinuity is not.
std::vector<std::size_t> findClicks(const std::vector<float>& mono, double threshold = 8.0);

std::vector<float> channel(const std::vector<float>& interleavedStereo, std::size_t index);

} // namespace nh::audio::testing
