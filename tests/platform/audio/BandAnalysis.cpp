/*
 * Turns rendered audio into figures that sound tests can hold against limits. bandPassed and
 * blockLevelsDb are the building blocks: interChannelCorrelation compares two filtered channels,
 * and onsetTimes searches the levels of very short blocks. Each call sets up its own filters, so
 * nothing carries over from one measurement to the next.
 */
#include "platform/audio/BandAnalysis.h"

#include "platform/audio/Rendering.h"
#include "platform/audio/SignalAnalysis.h"
#include "platform/audio/synth/blocks/Biquad.h"

#include <algorithm>
#include <cmath>

namespace nh::audio::testing {

std::vector<float> bandPassed(const std::vector<float>& mono, float lowHz, float highHz) {
    // Two second-order sections in series on each side make the fourth-order edges.
    Biquad high1, high2, low1, low2;
    high1.setHighpass(lowHz, 0.707f, kRate);
    high2.setHighpass(lowHz, 0.707f, kRate);
    low1.setLowpass(highHz, 0.707f, kRate);
    low2.setLowpass(highHz, 0.707f, kRate);
    std::vector<float> out(mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float x = mono[i];
        // A side given as 0 bypasses its filters, so the coefficients set above for 0 Hz are never
        // applied.
        if (lowHz > 0.0f) {
            x = high2.process(high1.process(x));
        }
        if (highHz > 0.0f) {
            x = low2.process(low1.process(x));
        }
        out[i] = x;
    }
    return out;
}

// blockFrames must be above zero, or the loop would not advance. A partial block at the end is
// dropped: 1050 samples in blocks of 480 give two levels, and a signal shorter than one block
// gives none.
std::vector<double> blockLevelsDb(const std::vector<float>& mono, std::size_t blockFrames) {
    std::vector<double> levels;
    for (std::size_t start = 0; start + blockFrames <= mono.size(); start += blockFrames) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + blockFrames; ++i) {
            sum += static_cast<double>(mono[i]) * mono[i];
        }
        // The small constant makes digital silence read -200 dB instead of minus infinity.
        levels.push_back(10.0 * std::log10(sum / static_cast<double>(blockFrames) + 1e-20));
    }
    return levels;
}

double interChannelCorrelation(const std::vector<float>& interleavedStereo, float aboveHz) {
    const auto left = bandPassed(channel(interleavedStereo, 0), aboveHz, 0.0f);
    const auto right = bandPassed(channel(interleavedStereo, 1), aboveHz, 0.0f);
    double lr = 0.0, ll = 0.0, rr = 0.0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        lr += static_cast<double>(left[i]) * right[i];
        ll += static_cast<double>(left[i]) * left[i];
        rr += static_cast<double>(right[i]) * right[i];
    }
    // Opposite channels give -1. The constant makes two silent channels yield 0 rather than a
    // division by zero.
    return lr / std::sqrt(ll * rr + 1e-30);
}

std::vector<double> onsetTimes(const std::vector<float>& mono, double jumpDb,
                               double refractorySeconds) {
    const std::size_t block = framesOf(0.002);
    const std::vector<double> levels = blockLevelsDb(mono, block);
    const std::size_t history = 125; // 250 ms of 2 ms blocks
    std::vector<double> onsets;
    std::vector<double> window;
    // Starts once a full history exists, so no onset is reported in the first 250 ms.
    for (std::size_t i = history; i < levels.size(); ++i) {
        window.assign(levels.begin() + static_cast<std::ptrdiff_t>(i - history),
                      levels.begin() + static_cast<std::ptrdiff_t>(i));
        // Element 62 of 125 is the median. nth_element reorders its input, which is why it works
        // on a copy and levels keeps its time order.
        std::nth_element(window.begin(), window.begin() + history / 2, window.end());
        const double time = static_cast<double>(i * block) / kRate;
        if (levels[i] > window[history / 2] + jumpDb &&
            (onsets.empty() || time - onsets.back() >= refractorySeconds)) {
            onsets.push_back(time);
        }
    }
    return onsets;
}

} // namespace nh::audio::testing
