#include "platform/audio/synth/SceneGenerators.h"
#include "platform/audio/BandAnalysis.h"
#include "platform/audio/Rendering.h"

#include <gtest/gtest.h>

#include <string>

namespace nh::audio::testing {
namespace {

// Scenes that are wide in life have a real stereo image on headphones: above 500 Hz the two ears
// hear different sound, not one source panned.
TEST(SceneGeneratorsTest, WideScenesHaveARealStereoImage) {
    for (const char* scene : {"CampFire", "Cafe", "City", "BirdChirping", "Jungle"}) {
        auto generator = makeSceneGenerator(scene, 21);
        ASSERT_NE(generator, nullptr) << scene;
        const std::vector<float> out = render(*generator, framesOf(20.0), 1024);
        EXPECT_LT(interChannelCorrelation(out, 500.0f), 0.5) << scene;
    }
}

} // namespace
} // namespace nh::audio::testing
