/*
 * Loads small JSON scenes into a headless driver and checks the Sky component found there. The
 * tests cover the sun's altitude with its day and night flags, the running clock, which of several
 * skies is current, scene errors, and when lightning flashes. Time moves either by setting the
 * cycle's date directly or by running driver frames. The shared fixture owns the driver, and so
 * the scene that every Sky reference points into.
 */
#include "platform/sky/Sky.h"
#include "platform/backend/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

// The parse result is dereferenced unchecked, so the text must be a valid date and time.
LocalDateTime at(const char* text) {
    return *LocalDateTime::parse(text);
}

class SkyTest : public testing::Test {
protected:
    // The scene must have a root node named Sky that carries a Sky component, as both lookups are
    // dereferenced. The errors are read only when the expectation fails, which is when there is a
    // first one to print.
    Sky& load(const std::string& json) {
        auto errors = driver.load(json);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return *driver.scene().findNode("/Sky")->getComponent<Sky>();
    }
    HeadlessDriver driver;
};

struct SunCase {
    const char* when;
    float latitude;
    float altitude; // degrees, about
    // Both false means twilight.
    bool day, night;
};

TEST_F(SkyTest, DayNightAndTwilightFollowTheSunsAltitude) {
    // At noon the altitude is 90 minus the latitude plus the sun's declination: 90 - 52 + 23.4 =
    // 61.4 in midsummer and 90 - 52 - 23.4 = 14.6 in midwinter. At the equator on an equinox the
    // sun moves 15 degrees an hour, so half an hour before a six o'clock sunrise it stands at
    // -7.5. The 0.6 degree tolerance absorbs the rounding in these figures.
    const SunCase cases[] = {
        {"2024-06-21T12:00:00", 52, 61.4f, true, false},  // midsummer noon
        {"2024-06-21T00:00:00", 52, -14.6f, false, true}, // midsummer midnight
        {"2024-12-21T12:00:00", 52, 14.6f, true, false},  // midwinter noon
        {"2024-06-21T21:45:30", 52, -9.0f, false, true},
        {"2024-03-20T18:00:00", 0, 0.0f, false, false}, // equinox sunset: twilight
        {"2024-03-20T05:30:00", 0, -7.5f, false, true},
    };
    Sky& sky = load(R"({"nodes": [{"name": "Sky", "components": [{"type": "Sky"}]}]})");
    for (const auto& c : cases) {
        sky.latitude = c.latitude;
        sky.setCycleDateTime(at(c.when));
        EXPECT_NEAR(sky.sunAltitude(), c.altitude, 0.6f) << c.when;
        EXPECT_EQ(sky.isDay(), c.day) << c.when;
        EXPECT_EQ(sky.isNight(), c.night) << c.when;
        // The direction's y is the sine of the altitude, as for a unit vector with y pointing up.
        EXPECT_NEAR(sky.sunDirection().y, std::sin(sky.sunAltitude() * 3.14159265f / 180), 1e-5f);
    }
}

TEST_F(SkyTest, CycleStartsAtTheStoredTimeAndAdvancesByTimeScale) {
    Sky& sky = load(R"({"nodes": [{"name": "Sky", "components": [{"type": "Sky", "fields":
        {"timeScale": 60, "weather": "Storm", "year": 2023, "month": 12, "day": 31,
         "hour": 23, "minute": 59, "second": 0}}]}]})");
    EXPECT_EQ(sky.currentWeather(), WeatherKind::Storm);
    EXPECT_FLOAT_EQ(sky.stormDarkness(), 1);
    driver.run(60); // 60 frames of 1/60 s at 60 times real time make one minute
    LocalDateTime t = sky.cycleDateTime();
    // The added minute carries through every field, from 23:59:00 on 31 December to midnight on 1
    // January. A clock that stopped even slightly short would still read 2023.
    EXPECT_EQ(t.year, 2024);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 0);
    EXPECT_NEAR(static_cast<double>(t.ticksSinceMidnight) / LocalDateTime::ticksPerSecond, 0, 1e-3);
}

TEST_F(SkyTest, CurrentIsTheLatestActivatedSkyStillActive) {
    // Other starts inactive, so only the first sky competes until the node is activated below.
    load(R"({"nodes": [{"name": "Sky", "components": [{"type": "Sky"}]},
                       {"name": "Other", "active": false, "components": [{"type": "Sky"}]}]})");
    Scene& scene = driver.scene();
    Sky* first = scene.findNode("/Sky")->getComponent<Sky>();
    Sky* second = scene.findNode("/Other")->getComponent<Sky>();
    EXPECT_EQ(Sky::current(scene), first);
    scene.findNode("/Other")->setActive(true);
    EXPECT_EQ(Sky::current(scene), second);
    scene.findNode("/Other")->setActive(false);
    EXPECT_EQ(Sky::current(scene), first);
    // This switches off the component while its node stays active, which must also take the sky
    // out of the running.
    first->setEnabled(false);
    EXPECT_EQ(Sky::current(scene), nullptr);
}

TEST_F(SkyTest, UnknownWeatherNameIsASceneError) {
    // The driver is called directly because the fixture's load expects a scene without errors.
    auto errors = driver.load(
        R"({"nodes": [{"name": "Sky", "components": [{"type": "Sky", "fields": {"weather": "Hail"}}]}]})");
    ASSERT_EQ(errors.size(), 1u);
}

TEST_F(SkyTest, LightningStrikesOnlyInAStormThatAsksForIt) {
    struct Case {
        // Spliced into the component's "fields" object, so it holds bare JSON members without the
        // outer braces.
        const char* fields;
        bool strikes;
    };
    const Case cases[] = {
        {R"("weather": "Storm", "lightning": true)", true},
        {R"("weather": "Storm")", false},
        {R"("weather": "Clear", "lightning": true)", false},
    };
    for (const Case& c : cases) {
        Sky& sky =
            load(std::string(
                     R"({"nodes": [{"name": "Sky", "components": [{"type": "Sky", "fields": {)") +
                 c.fields + "}}]}]}");
        float brightest = 0.0f;
        // At 1/60 s a frame this is 45 s, longer than the longest wait of 40 s between strokes, so
        // a storm has time to strike.
        for (int frame = 0; frame < 60 * 45; ++frame) {
            driver.step();
            brightest = std::max(brightest, sky.lightningFlash());
        }
        EXPECT_EQ(brightest > 0.5f, c.strikes) << c.fields;
    }
}

} // namespace
} // namespace nh
