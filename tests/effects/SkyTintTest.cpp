#include "effects/SkyTint.h"
#include "platform/backend/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

// A held sky at 52° north on midsummer's day, and a gradient that a tint and a colour drift
// share, as the noise colours' backdrops do.
class SkyTintTest : public testing::Test {
protected:
    void SetUp() override {
        auto errors = driver.load(R"({"materials": {"Field": {"shader": "gradient", "colors":
            {"_Color1": [0.2, 0.2, 0.2, 1], "_Color2": [0.8, 0.8, 0.8, 1]}}},
            "nodes": [
            {"name": "Sky", "components": [{"type": "Sky", "fields": {"latitude": 52, "timeScale": 0,
                "year": 2024, "month": 6, "day": 21, "hour": 0}}]},
            {"name": "Drift", "components": [{"type": "ColourChange", "fields": {"m_Material": "material:Field",
                "fadeSpeed": 6, "BottomColor": [1, 0, 0, 1], "TopColor": [0, 0, 1, 1]}}]},
            {"name": "Tint", "components": [{"type": "SkyTint", "fields": {"m_Material": "material:Field",
                "DayColor": [1, 0.9, 0.8, 1], "NightColor": [0.2, 0.25, 0.3, 1]}}]}]})");
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    Material& field() { return *driver.scene().findMaterial("Field"); }
    Color tintAt(const char* when) {
        driver.scene().findNode("/Sky")->getComponent<Sky>()->setCycleDateTime(
            *LocalDateTime::parse(when));
        driver.step();
        return field().color("_Color");
    }
    HeadlessDriver driver;
};

TEST_F(SkyTintTest, TheNightShadeIsOnFromTheFirstFrameAndTheDayOneAtNoon) {
    // Activation tints at once: no frame shows the field untinted.
    EXPECT_EQ(field().color("_Color"), (Color{0.2f, 0.25f, 0.3f, 1}));
    EXPECT_EQ(tintAt("2024-06-21T12:00:00"), (Color{1, 0.9f, 0.8f, 1}));
    EXPECT_EQ(tintAt("2024-06-21T00:30:00"), (Color{0.2f, 0.25f, 0.3f, 1}));
}

TEST_F(SkyTintTest, TwilightBlendsTheTwoAndTheEveningDarkensSteadily) {
    // Every ten minutes of a midsummer evening: never lighter than the minute before, and
    // strictly between the two shades somewhere in the twilight.
    float last = 2;
    bool between = false;
    for (int minutes = 20 * 60; minutes <= 23 * 60; minutes += 10) {
        const std::string when = "2024-06-21T" + std::to_string(minutes / 60) + ":" +
                                 (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60) +
                                 ":00";
        const float r = tintAt(when.c_str()).r;
        EXPECT_LE(r, last) << when;
        between = between || (r > 0.25f && r < 0.95f);
        last = r;
    }
    EXPECT_TRUE(between);
    EXPECT_FLOAT_EQ(last, 0.2f);
}

TEST_F(SkyTintTest, DaylightEasesFromNightToDayAcrossTwilight) {
    const std::pair<float, float> samples[] = {
        {-40, 0}, {Sky::nightAltitude, 0}, {-2, 0.5f}, {Sky::dayAltitude, 1}, {60, 1}};
    for (auto [altitude, expected] : samples) {
        EXPECT_NEAR(SkyTint::daylight(altitude), expected, 1e-6f) << altitude;
    }
    // Flat where twilight meets night and day, so the shade never jumps into its change.
    EXPECT_LT(SkyTint::daylight(Sky::nightAltitude + 0.1f), 0.001f);
    EXPECT_GT(SkyTint::daylight(Sky::dayAltitude - 0.1f), 0.999f);
}

TEST_F(SkyTintTest, ADuskShareGlowsThroughTheEveningAndLeavesNoonAndMidnightAlone) {
    auto* tint = driver.scene().findNode("/Tint")->getComponent<SkyTint>();
    tint->DuskColor = {0.9f, 0.5f, 0.4f, 1};
    tint->DuskShare = 0.8f;
    EXPECT_EQ(tintAt("2024-06-21T12:00:00"), (Color{1, 0.9f, 0.8f, 1}));
    EXPECT_EQ(tintAt("2024-06-21T01:00:00"), (Color{0.2f, 0.25f, 0.3f, 1}));
    // A few degrees below the horizon the plain blend is nearly night's; the dusk colour
    // carries most of the tint instead, so the field is warm and far from night's shade.
    const Color evening = tintAt("2024-06-21T20:50:00"); // the sun 4° down
    EXPECT_GT(evening.r, 0.7f);
    EXPECT_GT(evening.r - evening.b, 0.3f);
}

TEST_F(SkyTintTest, DuskRisesAndFallsSmoothlyAroundTheHorizon) {
    const std::pair<float, float> samples[] = {{-30, 0}, {-10, 0}, {-3.5f, 1}, {-1, 1},
                                               {0, 1},   {8, 0},   {40, 0}};
    for (auto [altitude, expected] : samples) {
        EXPECT_NEAR(SkyTint::dusk(altitude), expected, 1e-6f) << altitude;
    }
    float last = 0;
    for (float altitude = -12; altitude <= -3.5f; altitude += 0.25f) {
        const float d = SkyTint::dusk(altitude);
        EXPECT_GE(d, last) << altitude;
        EXPECT_LT(d - last, 0.1f) << altitude; // no step into or out of the glow
        last = d;
    }
}

TEST(SkyTintSkyTest, ATintWhoseSkyHasGoneFollowsTheSkyStillRunning) {
    // A scene's own midnight sky, activated last, is the one the tint takes; when that scene
    // goes, the tint must not hold on to it.
    HeadlessDriver driver;
    const auto errors = driver.load(R"({"materials": {"Field": {"shader": "gradient"}},
        "nodes": [
        {"name": "Main", "components": [{"type": "Sky", "fields": {"timeScale": 0,
            "year": 2024, "month": 6, "day": 21, "hour": 12}}]},
        {"name": "Own", "components": [{"type": "Sky", "fields": {"timeScale": 0,
            "year": 2024, "month": 6, "day": 21, "hour": 0}}]},
        {"name": "Tint", "components": [{"type": "SkyTint", "fields": {"m_Material": "material:Field",
            "DayColor": [1, 0.9, 0.8, 1], "NightColor": [0.2, 0.25, 0.3, 1]}}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    driver.step();
    EXPECT_EQ(driver.scene().findMaterial("Field")->color("_Color"), (Color{0.2f, 0.25f, 0.3f, 1}));
    driver.scene().findNode("/Own")->setActive(false);
    driver.step();
    EXPECT_EQ(driver.scene().findMaterial("Field")->color("_Color"), (Color{1, 0.9f, 0.8f, 1}));
}

TEST_F(SkyTintTest, TheGradientColoursStayTheDriftsToMove) {
    tintAt("2024-06-21T12:00:00"); // a tenth of the way: 6 × 1/60
    EXPECT_NEAR(field().color("_Color1").r, 0.28f, 1e-6f);
    EXPECT_NEAR(field().color("_Color2").b, 0.82f, 1e-6f);
}

} // namespace
} // namespace nh
