// The particles of every built-in scene, run headless until its longest-lived particles have
// filled in: within the software renderer's budget, and none of them near the lens, where a
// drop or a flake becomes a blended sprite hundreds of pixels across.
#include "platform/audio/SceneRoster.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace nh {
namespace {

constexpr std::size_t particleBudget = 5000; // on screen at once, 2 llvmpipe threads
constexpr float nearestToLens = 4.0f;        // metres

struct Count {
    std::size_t live = 0;
    float nearest = 1e9f;
};

Count countUnder(const SceneNode& scene, Vec3 lens) {
    std::vector<ParticleSystem*> systems;
    scene.findAllInSubtree(systems, true);
    Count c;
    for (const ParticleSystem* s : systems) {
        c.live += s->particles().size();
        for (const auto& p : s->particles()) {
            c.nearest = std::min(c.nearest, length(p.position - lens));
        }
    }
    return c;
}

class MainParticles : public testing::TestWithParam<const char*> {};

TEST_P(MainParticles, EverySceneStaysWithinTheBudgetAndOffTheLens) {
    HeadlessDriver driver{{1.0 / 30.0, 1, LocalDateTime::parse(GetParam())}};
    driver.library().addDirectory(NH_SCENES_DIR);
    auto errors = driver.loadFile(std::string(NH_SCENES_DIR) + "/Launch.json");
    ASSERT_TRUE(errors.empty()) << errors.front();
    driver.runUntil(3.0);
    ASSERT_EQ(driver.scene().name(), "Main");
    const SceneNode* camera = driver.scene().findNode("/Camera");
    ASSERT_TRUE(camera);
    for (const auto& [slot, code, title] : audio::SceneRoster::entries()) {
        driver.pressPhysical(code);
        driver.run(7 * 30); // past the longest life of a particle: settled hail, flurry flakes
        const SceneNode* scene = driver.scene().findNode("/Scenes/" + std::string(slot));
        ASSERT_TRUE(scene) << slot;
        const Count c = countUnder(*scene, camera->worldPosition());
        EXPECT_LE(c.live, particleBudget) << slot;
        EXPECT_GE(c.nearest, nearestToLens) << slot;
    }
}

// By day and at night, as some emitters have a twin for each.
INSTANTIATE_TEST_SUITE_P(Clock, MainParticles,
                         testing::Values("2026-06-21T13:00:00", "2026-06-21T00:30:00"));

} // namespace
} // namespace nh
