// Synthesis cost: CPU time per second of audio for every scene, the noise colours, the
// meditation music and a six-layer mix through the mixer, in device-sized blocks of 256 frames.

#include "platform/audio/AudioMixer.h"
#include "platform/audio/synth/GeneratorFactory.h"
#include "platform/audio/synth/SceneGenerators.h"
#include "platform/audio/synth/ScenePresets.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kRate = 48000.0f;
constexpr std::size_t kBlock = 256;
constexpr std::size_t kBlocksPerSecond = 48000 / kBlock + 1;

void reportRealTime(benchmark::State& state) {
    // One iteration renders (just over) one second of audio.
    const double audioSeconds = static_cast<double>(kBlocksPerSecond * kBlock) / kRate;
    state.counters["audio_s_per_s"] =
        benchmark::Counter(audioSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void sceneCost(benchmark::State& state, std::string scene) {
    auto generator = nh::audio::makeSceneGenerator(scene, 1, kRate);
    std::vector<float> block(2 * kBlock);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kBlocksPerSecond; ++i) {
            generator->render(block.data(), kBlock);
        }
        benchmark::DoNotOptimize(block.data());
    }
    reportRealTime(state);
}

void kindCost(benchmark::State& state, std::string kind) {
    auto generator = nh::audio::makeGenerator(kind, 0.5f, 1, kRate);
    std::vector<float> block(2 * kBlock);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kBlocksPerSecond; ++i) {
            generator->render(block.data(), kBlock);
        }
        benchmark::DoNotOptimize(block.data());
    }
    reportRealTime(state);
}

// The sound mixer's heaviest case: six layers playing at once through the real mixer.
void sixLayerMix(benchmark::State& state) {
    auto mixer = std::make_unique<nh::audio::AudioMixer>(kRate);
    for (const char* kind : {"rain", "wind", "thunder", "fire", "waves", "cafe"}) {
        const auto voice = mixer->createVoice();
        mixer->setClip(voice, nh::audio::AudioClip::mixerLayer(kind));
        mixer->setLoop(voice, true);
        mixer->setVolume(voice, 0.41f); // -10*log10(6) dB: six layers at the loudness of one
        mixer->play(voice);
    }
    std::vector<float> block(2 * kBlock);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kBlocksPerSecond; ++i) {
            mixer->render(block.data(), kBlock);
        }
        benchmark::DoNotOptimize(block.data());
    }
    reportRealTime(state);
}

const bool registered = [] {
    for (const auto& preset : nh::audio::scenePresets()) {
        benchmark::RegisterBenchmark(("Scene/" + std::string(preset.scene)).c_str(), sceneCost,
                                     std::string(preset.scene))
            ->Unit(benchmark::kMillisecond);
    }
    for (const char* kind : {"music", "thunder"}) {
        benchmark::RegisterBenchmark((std::string("Kind/") + kind).c_str(), kindCost,
                                     std::string(kind))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Mixer/SixLayers", sixLayerMix)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
