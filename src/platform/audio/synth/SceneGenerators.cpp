/*
 * Builds ready-to-play generators by wrapping a raw generator in a LeveledGenerator that carries
 * its calibrated gain. Scenes take kind and intensity from the preset table, while mixer layers
 * name the kind directly and use one fixed intensity. Both end in the same helper, which hands
 * back a generator already prepared and reset.
 */
#include "platform/audio/synth/SceneGenerators.h"

#include "platform/audio/synth/GainTable.h"
#include "platform/audio/synth/LeveledGenerator.h"
#include "platform/audio/synth/ScenePresets.h"

#include <string>

namespace nh::audio {

namespace {
std::unique_ptr<Generator> leveled(std::unique_ptr<Generator> inner, float gainDb, float intensity,
                                   std::uint64_t seed, float sampleRate) {
    // A kind the factory can't build passes through as null instead of being wrapped.
    if (!inner) {
        return nullptr;
    }
    auto generator = std::make_unique<LeveledGenerator>(std::move(inner), gainDb);
    generator->setIntensity(intensity);
    generator->prepare(sampleRate);
    generator->reset(seed);
    return generator;
}
} // namespace

std::unique_ptr<Generator> makeSceneGenerator(std::string_view scene, std::uint64_t seed,
                                              float sampleRate, float extraGainDb) {
    const ScenePreset* preset = findScenePreset(scene);
    if (preset == nullptr) {
        return nullptr;
    }
    return leveled(makeGenerator(preset->kind, preset->intensity, seed, sampleRate),
                   calibratedGainDb(preset->scene) + extraGainDb, preset->intensity, seed,
                   sampleRate);
}

std::unique_ptr<Generator> makeMixerLayerGenerator(std::string_view kind, std::uint64_t seed,
                                                   float sampleRate, float extraGainDb) {
    // The prefix keeps layer gains apart from scene gains: "rain" is looked up as "layer:rain".
    const std::string name = "layer:" + std::string(kind);
    return leveled(makeGenerator(kind, kMixerLayerIntensity, seed, sampleRate),
                   calibratedGainDb(name) + extraGainDb, kMixerLayerIntensity, seed, sampleRate);
}

} // namespace nh::audio
