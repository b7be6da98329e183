#pragma once

#include <span>
#include <string_view>

namespace nh::audio {

// Loudness calibration measured by the calibration tool: the gain that brings a scene (by scene
// name) or a mixer layer (by "layer:" and its kind) to the common loudness target.
struct CalibratedGain {
    std::string_view name;
    float gainDb;
    float measuredLufs; // before the gain
};

inline constexpr float kLoudnessTargetLufs = -23.0f;

std::span<const CalibratedGain> calibratedGains();
// 0 dB for a name the table does not know.
float calibratedGainDb(std::string_view name);

} // namespace nh::audio
