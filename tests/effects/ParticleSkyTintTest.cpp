#include "effects/ParticleSkyTint.h"
#include "platform/backend/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

// Snow from one emitter at 52° north on midsummer's day, chosen at midnight.
class ParticleSkyTintTest : public testing::Test {
protected:
    void SetUp() override {
        auto errors = driver.load(R"({"nodes": [
            {"name": "Sky", "components": [{"type": "Sky", "fields": {"latitude": 52, "timeScale": 0,
                "year": 2024, "month": 6, "day": 21, "hour": 0, "minute": 30}}]},
            {"name": "Snow", "components": [
                {"type": "ParticleSystem", "fields": {"emissionRate": 200, "lifetime": 0.5,
                    "maxParticles": 1000, "color": [1, 1, 1, 1]}},
                {"type": "ParticleSkyTint", "fields": {"DayColor": [0.9, 0.92, 1, 0.8],
                    "NightColor": [0.5, 0.55, 0.65, 0.6]}}]}]})");
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    const std::vector<ParticleSystem::Particle>& flakes() {
        return driver.scene().findNode("/Snow")->getComponent<ParticleSystem>()->particles();
    }
    void setClock(const char* when) {
        driver.scene().findNode("/Sky")->getComponent<Sky>()->setCycleDateTime(
            *LocalDateTime::parse(when));
    }
    HeadlessDriver driver;
};

TEST_F(ParticleSkyTintTest, AtNightTheFirstFlakesAreDimAndComeAtTheFullRate) {
    driver.step();
    driver.step();
    ASSERT_FALSE(flakes().empty());
    for (const auto& flake : flakes()) {
        EXPECT_EQ(flake.color, (Color{0.5f, 0.55f, 0.65f, 0.6f}));
    }
    // No fade-in from nothing: after a quarter second the emitter has given off its full
    // rate's worth (a night twin faded in over seconds would have given off a few).
    for (int i = 0; i < 15; ++i) {
        driver.step();
    }
    EXPECT_GT(flakes().size(), 40u);
}

TEST_F(ParticleSkyTintTest, ByDayNewFlakesArePaleAndTheDimOnesRunOut) {
    driver.step();
    setClock("2024-06-21T12:00:00");
    for (int i = 0; i < 60; ++i) { // a second: longer than a flake lives
        driver.step();
    }
    ASSERT_FALSE(flakes().empty());
    for (const auto& flake : flakes()) {
        EXPECT_EQ(flake.color, (Color{0.9f, 0.92f, 1, 0.8f}));
    }
}

} // namespace
} // namespace nh
