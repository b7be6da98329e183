#include "platform/audio/EnvelopeRepetition.h"
#include "platform/audio/Rendering.h"
#include "platform/audio/synth/GainTable.h"
#include "platform/audio/synth/SceneGenerators.h"
#include "platform/audio/synth/ScenePresets.h"
#include "platform/audio/synth/blocks/Pcg32.h"

#include <ebur128.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace nh::audio::testing {
namespace {

// Ten minutes of every scene and mixer layer, as a listener would leave it on. The sanitizer build
// runs a third of the time each, about as slowly as the full run goes elsewhere.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr double kSeconds = 200.0;
#else
constexpr double kSeconds = 600.0;
#endif
constexpr double kWindowSeconds = 60.0;
constexpr double kWindowHop = 30.0;

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

Meter makeMeter(int mode) {
    return Meter(ebur128_init(2, static_cast<unsigned>(kRate), mode),
                 [](ebur128_state* state) { ebur128_destroy(&state); });
}

struct LongRun {
    std::string scene;
    bool finite = true;
    double integratedLufs = -70.0;
    double truePeakDb = 0.0;
    double quietestWindowLufs = 0.0; // of the 60 s windows, every 30 s
    double loudestWindowLufs = -70.0;
    double repetition = 1.0;
};

// `name` is a scene, or "layer:" and a mixer layer's kind.
LongRun renderLongRun(const std::string& name) {
    LongRun run{.scene = name};
    auto generator = name.starts_with("layer:") ? makeMixerLayerGenerator(name.substr(6), 777)
                                                : makeSceneGenerator(name, 777);
    Meter whole = makeMeter(EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    std::vector<Meter> windows;
    EnvelopeRepetition envelope(kRate);
    constexpr std::size_t kBlock = 4800;
    const std::size_t blocksPerHop = framesOf(kWindowHop) / kBlock;
    const std::size_t blocks = framesOf(kSeconds) / kBlock;
    std::vector<float> block(2 * kBlock);
    run.quietestWindowLufs = 0.0;
    const auto closeWindow = [&](Meter& meter) {
        double lufs = -70.0;
        ebur128_loudness_global(meter.get(), &lufs);
        run.quietestWindowLufs = std::min(run.quietestWindowLufs, lufs);
        run.loudestWindowLufs = std::max(run.loudestWindowLufs, lufs);
    };
    for (std::size_t i = 0; i < blocks; ++i) {
        if (i % blocksPerHop == 0) {
            if (windows.size() == 2) {
                closeWindow(windows.front());
                windows.erase(windows.begin());
            }
            windows.push_back(makeMeter(EBUR128_MODE_I));
        }
        generator->render(block.data(), kBlock);
        run.finite = run.finite && std::all_of(block.begin(), block.end(),
                                               [](float sample) { return std::isfinite(sample); });
        ebur128_add_frames_float(whole.get(), block.data(), kBlock);
        for (Meter& window : windows) {
            ebur128_add_frames_float(window.get(), block.data(), kBlock);
        }
        envelope.add(block.data(), kBlock);
    }
    if (windows.size() == 2) {
        closeWindow(windows.front()); // the last full window
    }
    ebur128_loudness_global(whole.get(), &run.integratedLufs);
    double peak = 0.0;
    for (unsigned channel = 0; channel < 2; ++channel) {
        double channelPeak = 0.0;
        ebur128_true_peak(whole.get(), channel, &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    run.truePeakDb = 20.0 * std::log10(std::max(peak, 1e-12));
    run.repetition = envelope.largestCorrelation(1.0, std::min(300.0, kSeconds / 2.0));
    return run;
}

std::vector<LongRun> renderEveryScene() {
    std::vector<std::string> names;
    for (const ScenePreset& preset : scenePresets()) {
        names.emplace_back(preset.scene);
    }
    for (const std::string_view kind : mixerLayerKinds()) {
        names.push_back("layer:" + std::string(kind));
    }
    std::vector<LongRun> runs(names.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < names.size(); i = next++) {
                runs[i] = renderLongRun(names[i]);
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    return runs;
}

// Every scene and mixer layer at length: finite, at the common level over the whole run and over
// every minute of it, below the true-peak limit, and without audible repetition.
TEST(SceneLongRunTest, EverySceneAndLayerStaysLevelFiniteAndNeverRepeats) {
    for (const LongRun& run : renderEveryScene()) {
        SCOPED_TRACE(run.scene);
        EXPECT_TRUE(run.finite);
        EXPECT_NEAR(run.integratedLufs, kLoudnessTargetLufs, 1.0);
        EXPECT_GE(run.quietestWindowLufs, kLoudnessTargetLufs - 1.0);
        EXPECT_LE(run.loudestWindowLufs, kLoudnessTargetLufs + 1.0);
        EXPECT_LE(run.truePeakDb, -1.0);
        // A heartbeat and a cricket's chirp are periodic by nature: their rhythm is the sound.
        if (run.scene != "Heartbeat" && run.scene != "NightCrickets" &&
            run.scene != "layer:crickets") {
            EXPECT_LT(run.repetition, 0.3);
        }
        std::printf("%-14s %7.2f LUFS, minutes %7.2f..%6.2f, %6.2f dBTP, repetition %.3f\n",
                    run.scene.c_str(), run.integratedLufs, run.quietestWindowLufs,
                    run.loudestWindowLufs, run.truePeakDb, run.repetition);
    }
}

// The analysis itself: a looped recording is caught at its period, fresh noise is not.
TEST(SceneLongRunTest, RepetitionIsFoundInALoopAndNotInFreshNoise) {
    Pcg32 random(5);
    std::vector<float> loop(2 * framesOf(7.0));
    float level = 0.1f;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        if (i % 9600 == 0) {
            level = random.range(0.02f, 0.3f); // a new level every 0.1 s
        }
        loop[i] = level * random.bipolar();
    }
    EnvelopeRepetition looped(kRate);
    EnvelopeRepetition fresh(kRate);
    for (int pass = 0; pass < 10; ++pass) {
        looped.add(loop.data(), loop.size() / 2);
        std::vector<float> noise(loop.size());
        for (float& sample : noise) {
            sample = 0.1f * random.bipolar();
        }
        fresh.add(noise.data(), noise.size() / 2);
    }
    EXPECT_GT(looped.largestCorrelation(1.0, 30.0), 0.9);
    EXPECT_LT(fresh.largestCorrelation(1.0, 30.0), 0.3);
}

} // namespace
} // namespace nh::audio::testing
