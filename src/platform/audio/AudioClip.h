#pragma once

#include "platform/audio/ClipPlayer.h"
#include "platform/audio/SampleBuffer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nh::audio {

// What a voice plays: an endless generator (an ambience scene at its calibrated level, a mixer
// layer, or any generator kind at a strength and gain) or a short sample buffer. A plain value,
// cheap to copy; an empty clip plays nothing.
class AudioClip {
public:
    AudioClip() = default;

    static AudioClip scene(std::string_view sceneName);
    static AudioClip mixerLayer(std::string_view kind);
    static AudioClip generator(std::string_view kind, float intensity, float gainDb = 0.0f);
    static AudioClip buffer(std::shared_ptr<const SampleBuffer> samples);

    // A fixed seed makes the clip sound the same every time; otherwise the mixer picks one.
    AudioClip withSeed(std::uint64_t seed) const;

    bool empty() const { return source_ == Source::None; }
    bool isBuffer() const { return source_ == Source::Buffer; }
    bool isMixerLayer() const { return source_ == Source::MixerLayer; }
    // Scene name or generator kind; empty for buffers.
    const std::string& name() const { return name_; }
    const std::optional<std::uint64_t>& seed() const { return seed_; }

    // Builds the player (allocates: main thread). nullptr for an empty clip or an unknown name.
    std::unique_ptr<ClipPlayer> instantiate(float sampleRate, std::uint64_t seed) const;

private:
    enum class Source { None, Scene, MixerLayer, Generator, Buffer };

    Source source_ = Source::None;
    std::string name_;
    float intensity_ = 0.5f;
    float gainDb_ = 0.0f;
    std::optional<std::uint64_t> seed_;
    std::shared_ptr<const SampleBuffer> samples_;
};

} // namespace nh::audio
