#include "platform/audio/synth/LeveledGenerator.h"

#include "platform/audio/synth/GainTable.h"
#include "platform/audio/synth/blocks/Decibels.h"
#include "platform/audio/synth/blocks/SoftLimiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nh::audio {

namespace {
constexpr float kBlockSeconds = 0.4f;
constexpr float kRecentSeconds = 15.0f;
constexpr float kLongRunSeconds = 30.0f;
constexpr float kRiderSeconds = 1.0f;    // smooths the steps between blocks
constexpr double kMaxCorrection = 2.0;   // power ratio: the rider moves at most 3 dB either way
constexpr double kRelativeGate = 0.1;    // -10 dB
constexpr double kAbsoluteGate = 1.2e-7; // -70 LUFS

// Weighted power, summed over both channels, of a sound at the target loudness.
double targetPower() {
    return std::pow(10.0, (static_cast<double>(kLoudnessTargetLufs) + 0.691) / 10.0);
}
} // namespace

LeveledGenerator::LeveledGenerator(std::unique_ptr<Generator> inner, float gainDb)
    : inner_(std::move(inner)), gain_(dbToGain(gainDb)) {}

void LeveledGenerator::onPrepare() {
    inner_->prepare(sampleRate());
    rides_ = !inner_->steady();
    // The loudness meter's weighting: a +4 dB shelf above 1.7 kHz, then a low cut at 38 Hz.
    const double rate = sampleRate();
    {
        const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
        const double q = 0.7071752369554196;
        const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        shelf_ = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                  (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                  (1.0 - k / q + k * k) / a0};
    }
    {
        const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
        const double q = 0.5003270373238773;
        const double a0 = 1.0 + k / q + k * k;
        lowCut_ = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
    periodsPerBlock_ = static_cast<int>(std::lround(kBlockSeconds * controlRate()));
    blockScale_ = static_cast<double>(gain_) * gain_ /
                  (static_cast<double>(periodsPerBlock_) * static_cast<double>(kControlFrames));
    recentBlocks_ = static_cast<double>(kRecentSeconds / kBlockSeconds);
    longRunBlocks_ = static_cast<double>(kLongRunSeconds / kBlockSeconds);
    riderSmoothing_ = 1.0f - std::exp(-1.0f / (kRiderSeconds * controlRate()));
}

void LeveledGenerator::onReset(std::uint64_t seed) {
    inner_->reset(seed);
    shelfState_ = {};
    lowCutState_ = {};
    rider_ = riderTarget_ = 1.0f;
    energy_ = 0.0;
    blockEnergy_ = longRunPower_ = blocks_ = 0.0;
    blockPeriods_ = 0;
    // The calibrated gain is the best first guess of the level: the rider starts from it and
    // moves only as the measure of the scene builds up.
    recentPower_ = targetPower();
}

void LeveledGenerator::onControl() {
    if (!rides_) {
        return;
    }
    blockEnergy_ += energy_;
    energy_ = 0.0;
    if (++blockPeriods_ >= periodsPerBlock_) {
        addBlock(blockEnergy_ * blockScale_);
        blockEnergy_ = 0.0;
        blockPeriods_ = 0;
    }
    rider_ += riderSmoothing_ * (riderTarget_ - rider_);
}

void LeveledGenerator::addBlock(double power) {
    // Like the loudness meter, leave out blocks far below the running level (pauses between
    // calls, calm between waves): they would pull the rider up through the next call. As the
    // meter does, the gate sits 10 dB below the mean of every audible block.
    if (power < kAbsoluteGate) {
        return;
    }
    blocks_ += 1.0;
    longRunPower_ += (power - longRunPower_) / std::min(blocks_, longRunBlocks_);
    if (power < kRelativeGate * longRunPower_) {
        return;
    }
    recentPower_ += (power - recentPower_) / recentBlocks_;
    const double ratio =
        std::clamp(targetPower() / recentPower_, 1.0 / kMaxCorrection, kMaxCorrection);
    riderTarget_ = static_cast<float>(std::sqrt(ratio));
}

void LeveledGenerator::measure(const float* in, std::size_t frames) {
    State shelf = shelfState_;
    State lowCut = lowCutState_;
    Pair energy{};
    for (std::size_t i = 0; i < frames; ++i) {
        const Pair x = {in[2 * i], in[2 * i + 1]};
        const Pair weighted = lowCut.process(lowCut_, shelf.process(shelf_, x));
        energy += weighted * weighted;
    }
    shelfState_ = shelf;
    lowCutState_ = lowCut;
    energy_ += energy[0] + energy[1];
}

void LeveledGenerator::onRender(float* out, std::size_t frames) {
    inner_->render(out, frames);
    if (rides_) {
        measure(out, frames);
    }
    // Most blocks never reach the limiter's knee: find that out first, four samples at a time,
    // and shape only the blocks that need it (the same result either way).
    const float level = gain_ * rider_;
    float peak = 0.0f;
    std::size_t i = 0;
#if defined(__SSE2__)
    // The compiler keeps a scalar maximum here (it must honour NaN ordering); max_ps with the
    // running peak second is that same ordering: a NaN sample leaves the peak as it was.
    const __m128 gain = _mm_set1_ps(level);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    __m128 peaks = _mm_setzero_ps();
    for (; i + 4 <= 2 * frames; i += 4) {
        const __m128 scaled = _mm_mul_ps(_mm_loadu_ps(out + i), gain);
        _mm_storeu_ps(out + i, scaled);
        peaks = _mm_max_ps(_mm_and_ps(scaled, magnitude), peaks);
    }
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, peaks);
    for (const float lane : lanes) {
        peak = std::max(peak, lane);
    }
#endif
    for (; i < 2 * frames; ++i) {
        out[i] *= level;
        peak = std::max(peak, std::fabs(out[i]));
    }
    if (peak > SoftLimiter::kKnee) {
        for (std::size_t i = 0; i < 2 * frames; ++i) {
            out[i] = SoftLimiter::apply(out[i]);
        }
    }
}

} // namespace nh::audio
