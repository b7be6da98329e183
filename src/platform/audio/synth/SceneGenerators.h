#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/GeneratorFactory.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace nh::audio {

// The generator of an ambience scene at its calibrated loudness; nullptr for an unknown scene.
// `extraGainDb` is added to the calibrated gain (the calibration tool passes minus that gain to
// measure the raw level). Allocates: main thread.
std::unique_ptr<Generator> makeSceneGenerator(std::string_view scene, std::uint64_t seed,
                                              float sampleRate = kDefaultSampleRate,
                                              float extraGainDb = 0.0f);

// A mixer layer ("rain", "thunder", ...) at its calibrated loudness; nullptr for an unknown kind.
std::unique_ptr<Generator> makeMixerLayerGenerator(std::string_view kind, std::uint64_t seed,
                                                   float sampleRate = kDefaultSampleRate,
                                                   float extraGainDb = 0.0f);

} // namespace nh::audio
