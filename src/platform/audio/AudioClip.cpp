/*
 * Turns a small description of a sound into a player. The static factories record a source kind
 * and its parameters without building anything, and instantiate() later makes either a
 * BufferPlayer over the shared samples or a generator wrapped in a GeneratorPlayer.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/BufferPlayer.h"
#include "platform/audio/GeneratorPlayer.h"
#include "platform/audio/synth/GeneratorFactory.h"
#include "platform/audio/synth/LeveledGenerator.h"
#include "platform/audio/synth/SceneGenerators.h"
#include "platform/audio/synth/blocks/Decibels.h"

namespace nh::audio {

AudioClip AudioClip::scene(std::string_view sceneName) {
    AudioClip clip;
    clip.source_ = Source::Scene;
    clip.name_ = sceneName;
    return clip;
}

AudioClip AudioClip::mixerLayer(std::string_view kind) {
    AudioClip clip;
    clip.source_ = Source::MixerLayer;
    clip.name_ = kind;
    return clip;
}

AudioClip AudioClip::generator(std::string_view kind, float intensity, float gainDb) {
    AudioClip clip;
    clip.source_ = Source::Generator;
    clip.name_ = kind;
    clip.intensity_ = intensity;
    clip.gainDb_ = gainDb;
    return clip;
}

AudioClip AudioClip::buffer(std::shared_ptr<const SampleBuffer> samples) {
    AudioClip clip;
    // Null samples leave the source at None, so the result is an empty clip rather than a buffer
    // clip without data.
    if (samples) {
        clip.source_ = Source::Buffer;
        clip.samples_ = std::move(samples);
    }
    return clip;
}

AudioClip AudioClip::withSeed(std::uint64_t seed) const {
    AudioClip clip = *this;
    clip.seed_ = seed;
    return clip;
}

// Uses the seed argument and does not look at seed_; the caller must choose between them, as
// AudioMixer::setClip() does. Buffers ignore the seed.
std::unique_ptr<ClipPlayer> AudioClip::instantiate(float sampleRate, std::uint64_t seed) const {
    std::unique_ptr<Generator> generator;
    switch (source_) {
    case Source::None:
        return nullptr;
    case Source::Buffer:
        return std::make_unique<BufferPlayer>(samples_);
    case Source::Scene:
        generator = makeSceneGenerator(name_, seed, sampleRate);
        break;
    case Source::MixerLayer:
        generator = makeMixerLayerGenerator(name_, seed, sampleRate);
        break;
    case Source::Generator:
        if (auto inner = makeGenerator(name_, intensity_, seed, sampleRate)) {
            // The gain lives in the wrapper, so intensity, sample rate and seed are set through it
            // before the player takes it over.
            generator = std::make_unique<LeveledGenerator>(std::move(inner), gainDb_);
            generator->setIntensity(intensity_);
            generator->prepare(sampleRate);
            generator->reset(seed);
        }
        break;
    }
    // The factory did not know the name.
    if (!generator) {
        return nullptr;
    }
    return std::make_unique<GeneratorPlayer>(std::move(generator));
}

} // namespace nh::audio
