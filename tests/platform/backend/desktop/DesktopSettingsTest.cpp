/*
 * Checks that desktop settings survive the trip to JSON text and back, and how the parser treats
 * text that is incomplete, out of range or malformed. fromJson returns a variant of settings or
 * reason: parsed unwraps the settings where success is expected, and the refusal test reads the
 * reason.
 */
#include "platform/backend/desktop/DesktopSettings.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

DesktopSettings parsed(std::string_view text) {
    auto result = DesktopSettings::fromJson(text);
    EXPECT_TRUE(std::holds_alternative<DesktopSettings>(result))
        << text << ": " << std::get<std::string>(result);
    // A refusal is recorded as a failure, but the test goes on with default settings.
    return std::holds_alternative<DesktopSettings>(result) ? std::get<DesktopSettings>(result)
                                                           : DesktopSettings{};
}

TEST(DesktopSettings, EveryFieldComesBackFromItsText) {
    DesktopSettings s;
    s.masterVolume = 0.3f;
    s.paused = true;
    s.windowWidth = 900;
    s.windowHeight = 600;
    s.fullscreen = true;
    s.sliders = {{"/Special/MixerButton/Rain", 0.8f}, {"/Special/MixerButton/Cafe", 0}};
    s.scene = "SeaWaves";
    EXPECT_EQ(parsed(s.toJson()), s);
    // 0.3f widened to double would print as 0.30000001192..., which does not contain "0.3,".
    EXPECT_NE(s.toJson().find("0.3,"), std::string::npos) << "levels are written readably";
}

TEST(DesktopSettings, MissingFieldsKeepTheirDefaultsAndValuesComeIntoRange) {
    EXPECT_EQ(parsed("{}"), DesktopSettings{});
    const DesktopSettings s =
        parsed(R"({"masterVolume": 7, "window": {"width": 3, "height": 99999}, "unknown": [1]})");
    EXPECT_EQ(s.masterVolume, 1.0f);
    EXPECT_EQ(s.windowWidth, 320);
    EXPECT_EQ(s.windowHeight, 16384);
    EXPECT_EQ(parsed(R"({"masterVolume": -2})").masterVolume, 0.0f);
    // Neither number fits a 32-bit integer, so limiting it after such a conversion would be too
    // late.
    EXPECT_EQ(parsed(R"({"window": {"width": 1.5e300, "height": -4e12}})").windowWidth, 16384);
    EXPECT_EQ(parsed(R"({"window": {"width": 1.5e300, "height": -4e12}})").windowHeight, 320);
}

TEST(DesktopSettings, BrokenTextIsRefusedWithAReason) {
    for (std::string_view text :
         {"", "{", "[1, 2]", "nul", R"({"masterVolume": "loud"})", R"({"paused": 1})",
          R"({"sliders": [0.5]})", R"({"sliders": {"/A": "x"}})", R"({"scene": 4})"}) {
        auto result = DesktopSettings::fromJson(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << text;
        EXPECT_FALSE(std::get<std::string>(result).empty()) << text;
        // The JSON library's own messages carry this tag; the reason has to read without it.
        EXPECT_EQ(std::get<std::string>(result).find("json.exception"), std::string::npos);
    }
}

} // namespace
} // namespace nh
