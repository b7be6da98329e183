/*
 * Reduces audio to one row of band levels per quarter second, then compares the changes between
 * rows at different distances. add fills levels_ and largestCorrelation only reads it, so a result
 * can be taken at any point between calls to add. Filter state and the unfinished frame live in
 * members, which makes the result independent of how the audio is split into calls.
 */
#include "platform/audio/EnvelopeRepetition.h"

#include <algorithm>
#include <cmath>

namespace nh::audio::testing {

// The fraction is cut off: 48000 Hz gives 12000 sample pairs per analysis frame.
EnvelopeRepetition::EnvelopeRepetition(float sampleRate)
    : framesPerFrame_(static_cast<std::size_t>(kFrameSeconds * sampleRate)) {
    for (std::size_t band = 0; band < kBands; ++band) {
        // Each centre is double the one before: 62.5 Hz for band 0, 125 Hz for band 1, up to 8000
        // Hz for band 7.
        bands_[band].setBandpass(62.5f * static_cast<float>(1u << band), 1.4f, sampleRate);
    }
}

void EnvelopeRepetition::add(const float* interleavedStereo, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        const float mono = 0.5f * (interleavedStereo[2 * i] + interleavedStereo[2 * i + 1]);
        for (std::size_t band = 0; band < kBands; ++band) {
            const double filtered = bands_[band].process(mono);
            energy_[band] += filtered * filtered;
        }
        if (++inFrame_ == framesPerFrame_) {
            std::array<double, kBands> level{};
            for (std::size_t band = 0; band < kBands; ++band) {
                level[band] =
                    10.0 * std::log10(energy_[band] / static_cast<double>(inFrame_) + 1e-20);
            }
            levels_.push_back(level);
            // Only the energies and the count restart; the filters run on, so a frame boundary
            // causes no new settling.
            energy_ = {};
            inFrame_ = 0;
        }
    }
}

double EnvelopeRepetition::largestCorrelation(double shortestLag, double longestLag) const {
    // One change needs two levels. Without this exit, changes.size() - 1 below would wrap around
    // for an empty list.
    if (levels_.size() < 2) {
        return 0.0;
    }
    // Frame-to-frame changes, each band centred on its mean change.
    std::vector<std::array<double, kBands>> changes(levels_.size() - 1);
    // Removing the mean keeps a steady fade from looking like repetition: a band rising 1 dB per
    // frame has changes of 1 and a mean of 1, which leaves 0.
    std::array<double, kBands> mean{};
    for (std::size_t t = 0; t + 1 < levels_.size(); ++t) {
        for (std::size_t band = 0; band < kBands; ++band) {
            changes[t][band] = levels_[t + 1][band] - levels_[t][band];
            mean[band] += changes[t][band] / static_cast<double>(changes.size());
        }
    }
    for (auto& change : changes) {
        for (std::size_t band = 0; band < kBands; ++band) {
            change[band] -= mean[band];
        }
    }
    const auto lagFrames = [](double seconds) {
        return static_cast<std::size_t>(std::lround(seconds / kFrameSeconds));
    };
    // Clipped so that even the longest lag has one pair to compare.
    const std::size_t last = std::min(lagFrames(longestLag), changes.size() - 1);
    // Starting from zero means that negative correlations are reported as 0.
    double largest = 0.0;
    // Lag 0 is excluded because any signal matches itself perfectly there.
    for (std::size_t lag = std::max<std::size_t>(1, lagFrames(shortestLag)); lag <= last; ++lag) {
        // The energies cover exactly the pairs used in the product, which keeps the quotient
        // between -1 and 1 however few pairs a long lag has.
        double product = 0.0;
        double early = 0.0;
        double late = 0.0;
        for (std::size_t t = 0; t + lag < changes.size(); ++t) {
            for (std::size_t band = 0; band < kBands; ++band) {
                product += changes[t][band] * changes[t + lag][band];
                early += changes[t][band] * changes[t][band];
                late += changes[t + lag][band] * changes[t + lag][band];
            }
        }
        if (early > 0.0 && late > 0.0) {
            largest = std::max(largest, product / std::sqrt(early * late));
        }
    }
    return largest;
}

} // namespace nh::audio::testing
