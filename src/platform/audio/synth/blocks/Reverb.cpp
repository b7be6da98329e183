#include "platform/audio/synth/blocks/Reverb.h"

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
        feedback_[i] = std::pow(10.0f, -3.0f * delaySeconds / std::max(t60Seconds, 0.05f));
    }
    dampingCoefficient_ = std::exp(-2.0f * std::numbers::pi_v<float> * dampingHz / sampleRate_);
}

void Reverb::reset() {
    std::fill(memory_.begin(), memory_.end(), 0.0f);
    cursors_.fill(0);
    damping_.fill(0.0f);
}

namespace {
using Lanes = float __attribute__((vector_size(16)));

// Two butterfly stages of the Hadamard transform inside one register: pairs one apart, then
// pairs two apart, each lane the same sum or difference as the scalar form.
Lanes butterflies(Lanes v) {
    Lanes x = {v[0], v[0], v[2], v[2]};
    Lanes y = {v[1], v[1], v[3], v[3]};
    Lanes sum = x + y;
    Lanes difference = x - y;
    v = Lanes{sum[0], difference[1], sum[2], difference[3]};
    x = Lanes{v[0], v[1], v[0], v[1]};
    y = Lanes{v[2], v[3], v[2], v[3]};
    sum = x + y;
    difference = x - y;
    return Lanes{sum[0], sum[1], difference[2], difference[3]};
}

Lanes load(const float* from) {
    Lanes lanes;
    __builtin_memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

void store(float* to, Lanes lanes) {
    __builtin_memcpy(to, &lanes, sizeof lanes);
}
} // namespace

// The eight lines in two vector registers: the damping, the mixing and the feedback gains cost a
// handful of instructions instead of a scalar loop each, with the same arithmetic lane by lane.
void Reverb::process(float inLeft, float inRight, float& outLeft, float& outRight) {
    float* memory = memory_.data();
    std::array<std::size_t, kLines> at{};
    std::array<float, kLines> raw{};
    for (std::size_t i = 0; i < kLines; ++i) {
        at[i] = offsets_[i] + cursors_[i];
        raw[i] = memory[at[i]];
        cursors_[i] = cursors_[i] + 1 == lengths_[i] ? 0 : cursors_[i] + 1;
    }
    const Lanes rawLow = load(raw.data());
    const Lanes rawHigh = load(raw.data() + 4);
    const Lanes dampedLow = rawLow + dampingCoefficient_ * (load(damping_.data()) - rawLow);
    const Lanes dampedHigh = rawHigh + dampingCoefficient_ * (load(damping_.data() + 4) - rawHigh);
    store(damping_.data(), dampedLow);
    store(damping_.data() + 4, dampedHigh);

    // Fast Hadamard transform, normalised to keep the matrix orthogonal.
    const Lanes low = butterflies(dampedLow);
    const Lanes high = butterflies(dampedHigh);
    const float norm = 0.35355339f; // 1/sqrt(8)
    const Lanes input = {inLeft, inRight, inLeft, inRight};
    std::array<float, kLines> written{};
    store(written.data(), input + (low + high) * norm * load(feedback_.data()));
    store(written.data() + 4, input + (low - high) * norm * load(feedback_.data() + 4));
    for (std::size_t i = 0; i < kLines; ++i) {
        memory[at[i]] = written[i];
    }
    outLeft = (((dampedLow[0] + dampedLow[2]) + dampedHigh[0]) + dampedHigh[2]) * 0.5f;
    outRight = (((dampedLow[1] + dampedLow[3]) + dampedHigh[1]) + dampedHigh[3]) * 0.5f;
}

} // namespace nh::audio
