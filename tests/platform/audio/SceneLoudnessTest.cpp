/*
 * Renders each scene preset and mixer layer to audio, measures its loudness, and checks that it
 * lands near a common target without exceeding a peak limit. Worker threads share the list of
 * names through one atomic counter and write into a result vector sized beforehand, so no lock is
 * needed and results keep the order of the names. A second test checks the preset list itself
 * against the calibrated gains.
 */
#include "platform/audio/Rendering.h"
#include "platform/audio/SignalAnalysis.h"
#include "platform/audio/synth/GainTable.h"
#include "platform/audio/synth/SceneGenerators.h"
#include "platform/audio/synth/ScenePresets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace nh::audio::testing {
namespace {

struct Measured {
    std::string name;
    Loudness loudness;
};

// Renders every scene and mixer layer (three seeds the calibration did not use, 20 s each, measured
// as one programme) on all cores.
std::vector<Measured> measureAll() {
    std::vector<std::string> names;
    for (const ScenePreset& preset : scenePresets()) {
        names.emplace_back(preset.scene);
    }
    for (const std::string_view kind : mixerLayerKinds()) {
        // The prefix keeps layers apart from scenes in one list; the workers test for it and strip
        // its six characters.
        names.push_back("layer:" + std::string(kind));
    }
    // Sized before the threads start: the vector never reallocates, and each worker writes only
    // the slots it has claimed.
    std::vector<Measured> results(names.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    // hardware_concurrency() may return 0, so at least one worker is started.
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) {
        workers.emplace_back([&] {
            // The post-increment hands each index to exactly one worker; an index past the end
            // stops that worker.
            for (std::size_t i = next++; i < names.size(); i = next++) {
                const std::string& name = names[i];
                std::vector<std::vector<float>> takes;
                for (const std::uint64_t seed : {4242u, 4343u, 4444u}) {
                    auto generator = name.starts_with("layer:")
                                         ? makeMixerLayerGenerator(name.substr(6), seed)
                                         : makeSceneGenerator(name, seed);
                    takes.push_back(render(*generator, framesOf(20.0), 1024));
                }
                results[i] = {name, measureLoudness(takes, kRate)};
            }
        });
    }
    // The workers hold references to these locals, so all must finish before the results are
    // returned.
    for (auto& worker : workers) {
        worker.join();
    }
    return results;
}

TEST(SceneLoudnessTest, EverySceneAndLayerMeetsTheLoudnessTargetAndPeakLimit) {
    for (const Measured& measured : measureAll()) {
        // Loudness may miss on either side by 1; the true peak below is bounded only from above.
        EXPECT_NEAR(measured.loudness.integratedLufs, kLoudnessTargetLufs, 1.0) << measured.name;
        EXPECT_LE(measured.loudness.truePeakDb, -1.0) << measured.name;
    }
}

TEST(SceneLoudnessTest, ThirtyFourScenesEachWithACalibratedGain) {
    EXPECT_EQ(scenePresets().size(), 34u);
    for (const ScenePreset& preset : scenePresets()) {
        const auto gains = calibratedGains();
        EXPECT_TRUE(std::any_of(gains.begin(), gains.end(), [&](const auto& gain) {
            return gain.name == preset.scene;
        })) << preset.scene;
    }
    EXPECT_EQ(makeSceneGenerator("NoSuchScene", 1), nullptr);
}

} // namespace
} // namespace nh::audio::testing
