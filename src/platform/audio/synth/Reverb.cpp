/*
 * Runs a stereo reverb one sample at a time. Eight delay lines lie end to end in one buffer; their
 * low-passed outputs are mixed by a Hadamard matrix, scaled by each line's decay gain and written
 * back with the new input. Call prepare first, since it sizes the lines that the other methods
 * use. It also restores a default decay, so a caller's own setDecay must follow it.
 */
#include "platform/audio/synth/Reverb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nh::audio {

namespace {
// Mutually prime lengths in samples at 48 kHz for roomScale 1.
constexpr std::array<float, 8> kBaseLengths = {1433, 1601, 1867, 2053, 2251, 2399, 2617, 2897};
} // namespace

void Reverb::prepare(float sampleRate, float roomScale) {
    sampleRate_ = sampleRate;
    std::size_t total = 0;
    for (std::size_t i = 0; i < kLines; ++i) {
        // The scaled length is truncated: 1433 at roomScale 0.35 and 48 kHz gives 501. The floor
        // of 16 keeps a tiny scale from leaving a line empty.
        lengths_[i] = std::max<std::size_t>(
            16, static_cast<std::size_t>(kBaseLengths[i] * roomScale * sampleRate / 48000.0f));
        offsets_[i] = total;
        total += lengths_[i];
    }
    memory_.assign(total, 0.0f);
    setDecay(1.0f, 6000.0f);
    reset();
}

void Reverb::setDecay(float t60Seconds, float dampingHz) {
    for (std::size_t i = 0; i < kLines; ++i) {
        const float delaySeconds = static_cast<float>(lengths_[i]) / sampleRate_;
        // The gain per pass that loses 60 dB in t60Seconds: 1433 samples at 48 kHz last 0.0299 s,
        // so a decay of 1 s needs about 0.81.
        feedback_[i] = std::pow(10.0f, -3.0f * delaySeconds / std::max(t60Seconds, 0.05f));
    }
    dampingCoefficient_ = std::exp(-2.0f * std::numbers::pi_v<float> * dampingHz / sampleRate_);
}

void Reverb::reset() {
    std::fill(memory_.begin(), memory_.end(), 0.0f);
    cursors_.fill(0);
    damping_.fill(0.0f);
}

void Reverb::process(float inLeft, float inRight, float& outLeft, float& outRight) {
    std::array<float, kLines> taps{};
    for (std::size_t i = 0; i < kLines; ++i) {
        // The cursor's slot holds the line's oldest sample and is overwritten below, so the delay
        // equals the line's length.
        const float raw = memory_[offsets_[i] + cursors_[i]];
        damping_[i] = raw + dampingCoefficient_ * (damping_[i] - raw);
        taps[i] = damping_[i];
    }
    // Fast Hadamard transform, normalised to keep the matrix orthogonal.
    for (std::size_t span = 1; span < kLines; span <<= 1) {
        for (std::size_t i = 0; i < kLines; i += span << 1) {
            for (std::size_t j = i; j < i + span; ++j) {
                const float a = taps[j];
                const float b = taps[j + span];
                taps[j] = a + b;
                taps[j + span] = a - b;
            }
        }
    }
    const float norm = 0.35355339f; // 1/sqrt(8)
    for (std::size_t i = 0; i < kLines; ++i) {
        const float input = (i % 2 == 0) ? inLeft : inRight;
        memory_[offsets_[i] + cursors_[i]] = input + taps[i] * norm * feedback_[i];
        cursors_[i] = cursors_[i] + 1 == lengths_[i] ? 0 : cursors_[i] + 1;
    }
    float left = 0.0f;
    float right = 0.0f;
    for (std::size_t i = 0; i < kLines; ++i) {
        // Read from damping_, because taps now holds the mixed values.
        const float tap = damping_[i];
        if (i % 2 == 0) {
            left += tap;
        } else {
            right += tap;
        }
    }
    outLeft = left * 0.5f;
    outRight = right * 0.5f;
}

} // namespace nh::audio
