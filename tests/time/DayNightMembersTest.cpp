#include "time/DayNightMembers.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/SpriteRenderer.h"
#include "time/DeviceTime.h"
#include "time/FieldReader.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

constexpr const char* midnight = "2024-06-21T00:00:00";
constexpr float dt = 1.0f / 60.0f;

// A held sky (time scale 0) at midsummer noon and one node /T with the member under test.
class DayNight : public testing::Test {
protected:
    void load(const std::string& targetComponents, bool targetActive = true) {
        auto errors = driver.load(R"({"nodes": [
            {"name": "Sky", "components": [{"type": "Sky", "fields": {"latitude": 52, "timeScale": 0,
                "year": 2024, "month": 6, "day": 21, "hour": 12}}]},
            {"name": "T", "active": )" +
                                  std::string(targetActive ? "true" : "false") +
                                  R"(, "components": [)" + targetComponents + "]}]}");
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    Sky& sky() { return *node("/Sky").getComponent<Sky>(); }
    void setSky(const char* when) { sky().setCycleDateTime(*LocalDateTime::parse(when)); }
    SceneNode& node(const char* path) { return *driver.scene().findNode(path); }
    template <class T> T& on(const char* path) { return *node(path).getComponent<T>(); }
    float lerpTimeOf(Component& c) { return *test::floatField(c, "lerpTime"); }

    HeadlessDriver driver;
};

TEST_F(DayNight, LightAtDayFadesInOverSixtyFramesAndAtNightStaysDarkAndDisabled) {
    load(R"({"type": "Light", "fields": {"intensity": 2}}, {"type": "LightAtDay"})");
    auto& member = on<LightAtDay>("/T");
    auto& light = on<Light>("/T");
    float expected = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        driver.step();
        expected = std::min(1.0f, expected + (1 * dt) / 1.0f);
        ASSERT_EQ(lerpTimeOf(member), expected) << frame;
        ASSERT_EQ(light.intensity, 2 * expected) << frame;
        ASSERT_TRUE(light.enabled());
    }
    // Sixty 32-bit steps of 1/60 end a hair below 1; the clamp takes the next frame to 1.
    EXPECT_NEAR(lerpTimeOf(member), 1.0f, 1e-6f);
    driver.step();
    EXPECT_EQ(lerpTimeOf(member), 1.0f);
    EXPECT_EQ(light.intensity, 2.0f);

    load(R"({"type": "Light", "fields": {"intensity": 2}}, {"type": "LightAtDay"})");
    setSky(midnight);
    driver.run(30);
    EXPECT_EQ(on<Light>("/T").intensity, 0);
    EXPECT_FALSE(on<Light>("/T").enabled());
}

TEST_F(DayNight, AConditionChangeAtPointFourReversesTheFadeFromThere) {
    load(R"({"type": "ParticleSystem", "fields": {"emissionRate": 50}},
            {"type": "ParticleAtDay", "fields": {"fadeTime": 2}})");
    auto& member = on<ParticleAtDay>("/T");
    driver.run(48); // 0.8 s of a 2 s fade
    EXPECT_NEAR(lerpTimeOf(member), 0.4f, 1e-5f);
    setSky(midnight);
    driver.run(47);
    EXPECT_GT(lerpTimeOf(member), 0);
    driver.step(); // 0.4 × fadeTime after the change
    EXPECT_EQ(lerpTimeOf(member), 0);
    EXPECT_EQ(on<ParticleSystem>("/T").emissionRate, 0);
}

TEST_F(DayNight, AudioMembersSilenceAtActivationWhenTheConditionIsFalse) {
    // AudioAtNight in daytime: 0 in the activation hook already, and 0 while the day lasts.
    load(R"({"type": "AudioSource", "fields": {"volume": 0.8}}, {"type": "AudioAtNight"})");
    EXPECT_EQ(on<AudioSource>("/T").volume, 0);
    driver.run(10);
    EXPECT_EQ(on<AudioSource>("/T").volume, 0);

    // AudioAtDay at full volume in daytime, deactivated, then activated again at night: the
    // full value stays 0.8, the volume snaps to 0, and the first frame writes 0.8 × (1 − dt).
    load(R"({"type": "AudioSource", "fields": {"volume": 0.8}}, {"type": "AudioAtDay"})");
    driver.run(61);
    auto& source = on<AudioSource>("/T");
    ASSERT_EQ(source.volume, 0.8f);
    node("/T").setActive(false);
    setSky(midnight);
    node("/T").setActive(true);
    EXPECT_EQ(source.volume, 0);
    EXPECT_EQ(*test::floatField(on<AudioAtDay>("/T"), "audioVolume"), 0.8f);
    driver.step();
    EXPECT_EQ(source.volume, 0.8f * (1.0f - dt));
}

TEST_F(DayNight, TheSceneStrengthIsKeptAcrossActivationsAndWrittenAtOnce) {
    // A LightAtNight deactivated during the day (at 0) lights up again in the following night.
    load(R"({"type": "Light", "fields": {"intensity": 3}}, {"type": "LightAtNight"})");
    EXPECT_FALSE(on<Light>("/T").enabled()); // dark from the activation on, not a frame later
    driver.run(5);
    node("/T").setActive(false);
    setSky(midnight);
    node("/T").setActive(true);
    driver.run(90);
    EXPECT_EQ(lerpTimeOf(on<LightAtNight>("/T")), 1);
    EXPECT_EQ(on<Light>("/T").intensity, 3);
    EXPECT_TRUE(on<Light>("/T").enabled());

    // lerpTime is kept while inactive: the next activation resumes the fade where it stopped,
    // at the scene's full strength, and writes the half-faded light in the activation hook.
    load(R"({"type": "Light", "fields": {"intensity": 3}}, {"type": "LightAtDay"})");
    driver.run(30);
    node("/T").setActive(false);
    on<Light>("/T").intensity = 0.2f; // whatever it was left at
    driver.run(30);
    node("/T").setActive(true);
    EXPECT_NEAR(lerpTimeOf(on<LightAtDay>("/T")), 0.5f, 1e-5f);
    EXPECT_EQ(*test::floatField(on<LightAtDay>("/T"), "lightIntensity"), 3);
    EXPECT_NEAR(on<Light>("/T").intensity, 1.5f, 1e-5f);

    // A render member shows the right state in its activation hook already.
    load(R"({"type": "SpriteRenderer"}, {"type": "RenderAtNight"})", false);
    node("/T").setActive(true);
    EXPECT_FALSE(on<SpriteRenderer>("/T").enabled());
}

TEST_F(DayNight, WeatherMembersCompareTheKindAndRenderMembersFollowEveryFrame) {
    load(R"({"type": "SpriteRenderer"}, {"type": "RenderAtWeather"},
            {"type": "Light"}, {"type": "LightAtWeather", "fields": {"type": "Storm", "fadeTime": 0.5}})");
    auto& sprite = on<SpriteRenderer>("/T");
    sky().weather = WeatherKind::Clear;
    driver.step();
    EXPECT_FALSE(sprite.enabled()); // type Custom shows only under a Custom weather
    sky().weather = WeatherKind::Custom;
    driver.step();
    EXPECT_TRUE(sprite.enabled());
    sky().weather = WeatherKind::Storm;
    driver.run(30);
    EXPECT_FALSE(sprite.enabled());
    EXPECT_EQ(on<Light>("/T").intensity, 1);
}

TEST_F(DayNight, TwilightIsNeitherDayNorNight) {
    load(R"({"type": "SpriteRenderer"}, {"type": "RenderAtDay"},
            {"type": "SpriteRenderer"}, {"type": "RenderAtNight"})");
    std::vector<SpriteRenderer*> sprites;
    node("/T").getComponents(sprites);
    setSky("2024-06-21T21:00:00"); // the sun just below the horizon at 52° north
    ASSERT_FALSE(sky().isDay());
    ASSERT_FALSE(sky().isNight());
    driver.step();
    EXPECT_FALSE(sprites[0]->enabled()); // both members drive the node's first renderer
    EXPECT_TRUE(sprites[1]->enabled());
}

TEST_F(DayNight, TwilightBelongsToTheDayOrTwilightAndNightOrTwilightMembersAlike) {
    auto errors = driver.load(R"({"nodes": [
        {"name": "Sky", "components": [{"type": "Sky", "fields": {"latitude": 52, "timeScale": 0}}]},
        {"name": "Day", "components": [{"type": "SpriteRenderer"}, {"type": "RenderAtDay"}]},
        {"name": "Night", "components": [{"type": "SpriteRenderer"}, {"type": "RenderAtNight"}]},
        {"name": "DayOrTwilight", "components": [{"type": "SpriteRenderer"}, {"type": "RenderAtDayOrTwilight"}]},
        {"name": "NightOrTwilight", "components": [{"type": "SpriteRenderer"},
            {"type": "RenderAtNightOrTwilight"}]},
        {"name": "Lamp", "components": [{"type": "Light", "fields": {"intensity": 2}},
            {"type": "LightAtNightOrTwilight", "fields": {"fadeTime": 0.5}}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    struct Hour {
        const char* when;
        bool day, night, dayOrTwilight, nightOrTwilight;
    };
    const Hour hours[] = {
        {"2024-06-21T12:00:00", true, false, true, false},
        {"2024-06-21T21:00:00", false, false, true, true}, // the sun 5° below the horizon
        {"2024-06-21T00:00:00", false, true, false, true},
    };
    for (const auto& h : hours) {
        setSky(h.when);
        driver.run(40);
        EXPECT_EQ(on<SpriteRenderer>("/Day").enabled(), h.day) << h.when;
        EXPECT_EQ(on<SpriteRenderer>("/Night").enabled(), h.night) << h.when;
        EXPECT_EQ(on<SpriteRenderer>("/DayOrTwilight").enabled(), h.dayOrTwilight) << h.when;
        EXPECT_EQ(on<SpriteRenderer>("/NightOrTwilight").enabled(), h.nightOrTwilight) << h.when;
        EXPECT_EQ(on<Light>("/Lamp").intensity, h.nightOrTwilight ? 2.0f : 0.0f) << h.when;
    }
}

TEST_F(DayNight, ASetSkyIsFollowedAndAnEmptyOneBindsTheCurrentSky) {
    auto errors = driver.load(R"({"nodes": [
        {"name": "Night", "components": [{"type": "Sky", "fields": {"timeScale": 0, "hour": 0}}]},
        {"name": "Day", "components": [{"type": "Sky", "fields": {"timeScale": 0, "hour": 12}}]},
        {"name": "A", "components": [{"type": "Light"}, {"type": "LightAtDay", "fields": {"sky": "/Night"}}]},
        {"name": "B", "components": [{"type": "Light"}, {"type": "LightAtDay"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(on<LightAtDay>("/B").sky.get(), &on<Sky>("/Day")); // activated last
    driver.run(10);
    EXPECT_EQ(on<Light>("/A").intensity, 0);
    EXPECT_GT(on<Light>("/B").intensity, 0);
}

TEST_F(DayNight, WithoutATargetTheFadeStillAdvancesAndWithoutASkyItDoesNot) {
    load(R"({"type": "AudioAtDay"})");
    driver.run(6);
    EXPECT_NEAR(lerpTimeOf(on<AudioAtDay>("/T")), 0.1f, 1e-6f);

    auto errors = driver.load(R"({"nodes": [{"name": "T", "components": [
        {"type": "Light", "fields": {"intensity": 2}}, {"type": "LightAtDay"}]}]})");
    ASSERT_TRUE(errors.empty());
    driver.run(6);
    EXPECT_EQ(lerpTimeOf(on<LightAtDay>("/T")), 0);
    EXPECT_EQ(*test::floatField(on<LightAtDay>("/T"), "lightIntensity"), 2); // read all the same
    EXPECT_EQ(on<Light>("/T").intensity, 2);
}

TEST_F(DayNight, DeviceTimeSetsTheSkyAtEachActivationOnly) {
    HeadlessDriver::Options options;
    options.clock = LocalDateTime::parse("2023-11-05T21:45:30");
    HeadlessDriver clocked(options);
    auto errors = clocked.load(R"({"nodes": [
        {"name": "Sky", "components": [{"type": "Sky", "fields": {"timeScale": 0}}]},
        {"name": "D", "components": [{"type": "DeviceTime"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    Sky& s = *clocked.scene().findNode("/Sky")->getComponent<Sky>();
    LocalDateTime t = s.cycleDateTime();
    EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::array{2023, 11, 5, 21, 45, 30}));
    clocked.run(121); // the device clock moves on to game time 2 s; the held sky stays
    EXPECT_EQ(s.cycleDateTime().minute, 45);
    EXPECT_EQ(s.cycleDateTime().second, 30);
    SceneNode& d = *clocked.scene().findNode("/D");
    d.setActive(false);
    d.setActive(true);
    EXPECT_EQ(s.cycleDateTime().second, 32);
}

} // namespace
} // namespace nh
