#pragma once

#include "platform/audio/synth/Generator.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace nh::audio {

inline constexpr float kDefaultSampleRate = 48000.0f;

// Builds, prepares and seeds the generator of an ambience kind ("rain", "pink", "music", ...).
// Allocates: call on the main thread. Returns nullptr for an unknown kind.
std::unique_ptr<Generator> makeGenerator(std::string_view kind, float intensity, std::uint64_t seed,
                                         float sampleRate = kDefaultSampleRate);

// Every kind makeGenerator() knows, in a stable order.
std::span<const std::string_view> generatorKinds();

} // namespace nh::audio
