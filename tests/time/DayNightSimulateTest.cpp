/*
 * Runs the program's simulate command on a day and night lights scene and checks the JSON it
 * prints. An input script asks for dumps at chosen frames, each output line is parsed as one dump,
 * and small helpers pick the sun's and lantern's state out of it.
 */
#include "support/RunProgram.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace nh {
namespace {

using nlohmann::json;

// Gives the first match, or null if there is none. The pointer refers into the dump, so the dump
// has to outlive it.
const json* componentOf(const json& dump, const std::string& path, const std::string& type) {
    for (const auto& node : dump["nodes"]) {
        if (node["path"] == path) {
            for (const auto& c : node["components"]) {
                if (c["type"] == type) {
                    return &c;
                }
            }
        }
    }
    return nullptr;
}

// 61 frames are numbered 0 to 60, so a dump asked for at frame 60 is still reached. A failed run
// is reported without stopping here, so callers assert the number of dumps before using them.
std::vector<json> simulate(const std::string& clock, const std::string& input) {
    auto script = test::writeTempFile("in.txt", input);
    auto r = test::runProgram({"simulate", NH_FIXTURES_DIR "/effects/day-night-lights.json",
                               "--clock", clock, "--frames", "61", "--input", script});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<json> dumps;
    for (const auto& line : r.outLines()) {
        dumps.push_back(json::parse(line));
    }
    return dumps;
}

struct Lights {
    float sun;
    bool sunOn;
    float lantern;
    bool lanternOn;
};

Lights lightsIn(const json& dump) {
    const json* sun = componentOf(dump, "/Sun", "Light");
    const json* lantern = componentOf(dump, "/Lantern", "Light");
    EXPECT_TRUE(sun && lantern);
    return {(*sun)["fields"]["intensity"].get<float>(), (*sun)["enabled"].get<bool>(),
            (*lantern)["fields"]["intensity"].get<float>(), (*lantern)["enabled"].get<bool>()};
}

TEST(DayNightSimulate, AtNightTheLanternFadesInAndTheSunStaysOff) {
    auto dumps = simulate("2024-06-21T00:30:00", "0 dump\n29 dump\n60 dump\n");
    ASSERT_EQ(dumps.size(), 3u);
    // Frame n has had n + 1 fade steps of 1/60: frame 29 gives 30/60 = 0.5, so the lantern is at
    // 0.8 × 0.5 = 0.4. By frame 60 the fade is full.
    const float expected[] = {1.0f / 60, 0.5f, 1.0f};
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        Lights l = lightsIn(dumps[i]);
        EXPECT_EQ(l.sun, 0) << i;
        EXPECT_FALSE(l.sunOn) << i;
        EXPECT_NEAR(l.lantern, 0.8f * expected[i], 1e-5f) << i;
        EXPECT_TRUE(l.lanternOn) << i;
    }
}

TEST(DayNightSimulate, AtNoonTheSunFadesInAndTheLanternStaysOff) {
    auto dumps = simulate("2024-06-21T12:00:00", "0 dump\n29 dump\n60 dump\n");
    ASSERT_EQ(dumps.size(), 3u);
    const float expected[] = {1.0f / 60, 0.5f, 1.0f};
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        Lights l = lightsIn(dumps[i]);
        EXPECT_NEAR(l.sun, 1.2f * expected[i], 1e-5f) << i;
        EXPECT_TRUE(l.sunOn) << i;
        EXPECT_EQ(l.lantern, 0) << i;
        EXPECT_FALSE(l.lanternOn) << i;
    }
    // The sky's cycle was set from the clock and runs on with game time.
    const json* sky = componentOf(dumps.back(), "/Sky", "Sky");
    ASSERT_NE(sky, nullptr);
    // Frame 60 is at game time 1 s, so a noon start reads 12 hours and 1 second.
    EXPECT_EQ((*sky)["fields"]["hour"], 12);
    EXPECT_EQ((*sky)["fields"]["second"], 1);
}

} // namespace
} // namespace nh
