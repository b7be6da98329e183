#include "platform/render/ParticleSystem.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/Light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace nh {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    // Replaces the driver, and with it the old scene, so a reference from an earlier load() must
    // not be used after this call. The node sits at height 10, which the position checks below
    // count from.
    ParticleSystem& load(const std::string& fields, std::uint64_t seed = 0) {
        driver = std::make_unique<HeadlessDriver>(HeadlessDriver::Options{1.0 / 60.0, seed, {}});
        auto errors = driver->load(R"({"nodes": [{"name": "E", "position": [0, 10, 0],
            "components": [{"type": "ParticleSystem", "fields": )" +
                                   fields + "}]}]}");
        EXPECT_TRUE(errors.empty()) << errors.front();
        return *driver->scene().findNode("/E")->getComponent<ParticleSystem>();
    }
    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesLiveOutTheirLifetime) {
    ParticleSystem& p = load(R"({"emissionRate": 30, "lifetime": 1, "shapeSize": [2, 0, 2]})");
    EXPECT_TRUE(p.isPlaying());
    driver->run(30); // half a second
    // 30 frames of 1/60 second are 0.5 seconds, and 0.5 * 30 per second gives 15.
    EXPECT_EQ(p.particles().size(), 15u);
    for (const auto& particle : p.particles()) {
        EXPECT_LE(std::abs(particle.position.x), 1.0f);
        EXPECT_GE(particle.position.y, 10.0f); // launched up at 1 unit per second
        EXPECT_LE(std::abs(particle.position.z), 1.0f);
    }
    driver->run(60);
    // One second's worth (give or take the one whose summed age is a hair below 1); the rest gone.
    EXPECT_NEAR(static_cast<double>(p.particles().size()), 30, 1);
    p.stop();
    // Two frames more than the one-second lifetime, so rounding in the summed ages can't keep a
    // last particle alive.
    driver->run(62);
    EXPECT_TRUE(p.particles().empty());
}

// A frame's new particles are born through the frame, not all at its end: a fast stream from
// one point is then an unbroken line, not a stack of rings a frame's fall apart.
TEST_F(ParticleSystemTest, AFramesParticlesAreBornSpreadOverTheFrame) {
    ParticleSystem& p = load(R"({"emissionRate": 6000, "lifetime": 1, "startSpeed": 6,
                                 "shapeSize": [0, 0, 0], "gravity": [0, -10, 0]})");
    driver->run(1);
    ASSERT_EQ(p.particles().size(), 100u);
    std::vector<float> heights;
    for (const auto& particle : p.particles()) {
        EXPECT_LE(particle.age, 1.0f / 60.0f + 1e-6f);
        heights.push_back(particle.position.y);
    }
    std::sort(heights.begin(), heights.end());
    const float reach = 6.0f / 60.0f; // A frame's rise
    EXPECT_GT(heights.back() - heights.front(), 0.8f * reach) << "spread along the frame's path";
    float widestGap = 0.0f;
    for (std::size_t i = 1; i < heights.size(); ++i) {
        widestGap = std::max(widestGap, heights[i] - heights[i - 1]);
    }
    EXPECT_LT(widestGap, 0.1f * reach) << "with no gap in it";
}

TEST_F(ParticleSystemTest, CapsAtMaxParticlesStartsOnlyWhenToldAndRepeatsForASeed) {
    ParticleSystem& p = load(R"({"emissionRate": 600, "maxParticles": 50, "playOnActivate": false,
                                 "shape": "cone", "gravity": [0, -9.8, 0]})");
    driver->run(10);
    EXPECT_TRUE(p.particles().empty());
    p.play();
    // 10 frames at 600 per second would make 100 particles, twice the cap of 50.
    driver->run(10);
    EXPECT_EQ(p.particles().size(), 50u);
    std::vector<float> first;
    for (const auto& particle : p.particles()) {
        // Copied out as plain numbers, because the second load() destroys the system p refers to.
        first.push_back(particle.position.x);
    }

    ParticleSystem& again =
        load(R"({"emissionRate": 600, "maxParticles": 50, "playOnActivate": false,
                                     "shape": "cone", "gravity": [0, -9.8, 0]})");
    driver->run(10);
    again.play();
    driver->run(10);
    ASSERT_EQ(again.particles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again.particles()[i].position.x, first[i]);
    }
}

// A rate set from code beyond what a scene file may hold still finishes the frame: what is owed
// beyond the cap is dropped rather than counted off one by one.
TEST_F(ParticleSystemTest, AnEndlessRateFillsUpToTheCapInOneFrame) {
    // A lifetime of 100 keeps the first pass's particles through the second one-second step, so
    // the infinite rate meets a system that is already full.
    ParticleSystem& p = load(R"({"maxParticles": 500, "lifetime": 100})");
    for (float rate : {1e30f, std::numeric_limits<float>::infinity()}) {
        p.emissionRate = rate;
        p.simulate(1.0f);
        EXPECT_EQ(p.particles().size(), 500u) << rate;
    }
}

// Prewarmed, a system comes on as it would be after running that long: full, with particles
// of every age rather than one young wave; a system that waits to be told does not prewarm.
TEST_F(ParticleSystemTest, PrewarmStartsInTheStateOfAHeldRun) {
    ParticleSystem& p = load(R"({"emissionRate": 20, "lifetime": 10, "prewarm": 12})");
    EXPECT_NEAR(static_cast<double>(p.particles().size()), 200, 2);
    float youngest = 1e9f, oldest = 0;
    for (const auto& particle : p.particles()) {
        youngest = std::min(youngest, particle.age);
        oldest = std::max(oldest, particle.age);
    }
    EXPECT_LT(youngest, 0.2f);
    EXPECT_GT(oldest, 9.5f);
    EXPECT_TRUE(load(R"({"prewarm": 12, "playOnActivate": false})").particles().empty());
}

TEST_F(ParticleSystemTest, SphereShapeLaunchesOutwardsFromItsCentre) {
    ParticleSystem& p = load(R"({"emissionRate": 60, "shape": "sphere", "shapeSize": [1, 1, 1]})");
    driver->run(11);
    ASSERT_FALSE(p.particles().empty());
    for (const auto& particle : p.particles()) {
        Vec3 offset = particle.position - Vec3{0, 10, 0};
        EXPECT_GT(dot(offset, particle.velocity), 0);
        EXPECT_NEAR(length(particle.velocity), 1, 1e-4f);
    }
}

TEST(Light, KindIsReadByName) {
    HeadlessDriver driver;
    auto errors = driver.load(R"({"nodes": [{"name": "Sun", "components": [{"type": "Light",
        "fields": {"kind": "directional", "intensity": 0.7}}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    Light& light = *driver.scene().findNode("/Sun")->getComponent<Light>();
    EXPECT_EQ(light.kind, LightKind::Directional);
    EXPECT_FLOAT_EQ(light.intensity, 0.7f);
}

} // namespace
} // namespace nh
