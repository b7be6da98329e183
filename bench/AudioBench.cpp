// Synthesis cost: CPU time per second of audio for every scene, the noise colours, the
// meditation music and a six-layer mix through the mixer, in device-sized blocks of 256 frames,
// with flush-to-zero set as the audio thread sets it. After the runs, a table gives each scene's
// cost in CPU seconds per hour of 48 kHz stereo on one core, with the median and the maximum.

#include "platform/audio/AudioMixer.h"
#include "platform/audio/DenormalGuard.h"
#include "platform/audio/synth/GeneratorFactory.h"
#include "platform/audio/synth/SceneGenerators.h"
#include "platform/audio/synth/ScenePresets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kRate = 48000.0f;
constexpr std::size_t kBlock = 256;
constexpr std::size_t kBlocksPerSecond = 48000 / kBlock + 1;
// One iteration renders (just over) one second of audio.
constexpr double kAudioSecondsPerIteration = static_cast<double>(kBlocksPerSecond * kBlock) / kRate;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Lowest CPU-seconds-per-hour seen for each scene over the benchmark's runs.
std::map<std::string, double>& sceneCosts() {
    static std::map<std::string, double> costs;
    return costs;
}

void reportRealTime(benchmark::State& state) {
    state.counters["audio_s_per_s"] = benchmark::Counter(
        kAudioSecondsPerIteration, benchmark::Counter::kIsIterationInvariantRate);
}

template <class Render> void renderSeconds(benchmark::State& state, Render&& render) {
    const nh::audio::DenormalGuard denormals;
    std::vector<float> block(2 * kBlock);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kBlocksPerSecond; ++i) {
            render(block.data(), kBlock);
        }
        benchmark::DoNotOptimize(block.data());
    }
    reportRealTime(state);
}

void sceneCost(benchmark::State& state, std::string scene) {
    auto generator = nh::audio::makeSceneGenerator(scene, 1, kRate);
    const double start = threadCpuSeconds();
    renderSeconds(state, [&](float* out, std::size_t frames) { generator->render(out, frames); });
    const double perHour = (threadCpuSeconds() - start) * 3600.0 /
                           (static_cast<double>(state.iterations()) * kAudioSecondsPerIteration);
    state.counters["cpu_s_per_h"] = perHour;
    auto [entry, inserted] = sceneCosts().try_emplace(scene, perHour);
    if (!inserted) {
        entry->second = std::min(entry->second, perHour);
    }
}

void kindCost(benchmark::State& state, std::string kind) {
    auto generator = nh::audio::makeGenerator(kind, 0.5f, 1, kRate);
    renderSeconds(state, [&](float* out, std::size_t frames) { generator->render(out, frames); });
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
    renderSeconds(state, [&](float* out, std::size_t frames) { mixer->render(out, frames); });
}

void printSceneCosts() {
    std::vector<double> figures;
    std::printf("\n%-16s %14s\n", "scene", "CPU-s per hour");
    for (const auto& preset : nh::audio::scenePresets()) {
        const auto found = sceneCosts().find(std::string(preset.scene));
        if (found != sceneCosts().end()) {
            std::printf("%-16s %14.2f\n", found->first.c_str(), found->second);
            figures.push_back(found->second);
        }
    }
    if (figures.empty()) {
        return;
    }
    std::sort(figures.begin(), figures.end());
    const std::size_t middle = figures.size() / 2;
    const double median =
        figures.size() % 2 == 1 ? figures[middle] : 0.5 * (figures[middle - 1] + figures[middle]);
    std::printf("%-16s %14.2f\n%-16s %14.2f\n", "median", median, "maximum", figures.back());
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

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSceneCosts();
    return 0;
}
