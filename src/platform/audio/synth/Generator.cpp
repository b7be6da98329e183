/*
 * Splits a render() request of any length at control-period borders, so onRender() gets at most
 * kControlFrames frames at a time and onControl() runs before each period's first frame.
 */
#include "platform/audio/synth/Generator.h"

#include <algorithm>
#include <cmath>

namespace nh::audio {

namespace {
constexpr float kIntensityTimeConstant = 2.0f;

float sanitiseIntensity(float intensity) {
    // Clamping would let NaN through, so non-finite input becomes the middle strength.
    return std::isfinite(intensity) ? std::clamp(intensity, 0.0f, 1.0f) : 0.5f;
}
} // namespace

void Generator::prepare(float sampleRate) {
    sampleRate_ = sampleRate > 0.0f && std::isfinite(sampleRate) ? sampleRate : 48000.0f;
    intensitySmoothing_ = 1.0f - std::exp(-1.0f / (kIntensityTimeConstant * controlRate()));
    onPrepare();
}

void Generator::reset(std::uint64_t seed) {
    // Jumps to the target instead of gliding there, and does so before onReset(), which may read
    // it.
    intensity_ = targetIntensity_;
    framesToControl_ = 0;
    onReset(seed);
}

void Generator::setIntensity(float intensity) {
    targetIntensity_ = sanitiseIntensity(intensity);
    onIntensityTarget(targetIntensity_);
}

void Generator::render(float* interleavedStereo, std::size_t frames) {
    while (frames > 0) {
        if (framesToControl_ == 0) {
            intensity_ += intensitySmoothing_ * (targetIntensity_ - intensity_);
            onControl();
            framesToControl_ = kControlFrames;
        }
        // After a reset, 40 frames go out as 32 + 8; the next call first gets the 24 left over.
        const std::size_t chunk = std::min(frames, framesToControl_);
        onRender(interleavedStereo, chunk);
        interleavedStereo += 2 * chunk;
        frames -= chunk;
        framesToControl_ -= chunk;
    }
}

} // namespace nh::audio
