/*
 * Runs the simulate and validate commands on temporary scene files and checks exit codes, messages
 * and JSON dumps. For simulate, a scene and often an input script go in; the script's lines start
 * with a frame number and name an action, and dumps come back one to a line on standard output.
 * The tests rely on two failure codes: 1 when a script or scene is at fault, 2 when an option is.
 */
#include "support/RunProgram.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace nh {
namespace {

using test::runProgram;
using test::writeTempFile;

// Launch starts inactive so that its LoadMain does not run. If it were active, the scene would
// hand over to Main, as the launch test shows, and the checks on this scene's nodes would fail.
const std::string shellScene = R"({"name": "Shell", "nodes": [
  {"name": "Quit", "components": [{"type": "ExitApp"}, {"type": "ScreenshotTaker"}]},
  {"name": "Launch", "active": false, "components": [{"type": "LoadMain"}]}]})";

// Gives the last line of output as JSON, or a null value when nothing was printed, so that a check
// on the result fails instead of back() being called on an empty list.
nlohmann::json lastDump(const test::ProgramResult& r) {
    auto lines = r.outLines();
    return lines.empty() ? nlohmann::json() : nlohmann::json::parse(lines.back());
}

TEST(SimulateCommand, PhysicalKeysActButOnScreenButtonsForTheSameCodesDoNot) {
    auto scene = writeTempFile("shell.json", shellScene);
    // These are the codes that the second half taps as physical keys, so only the source of the
    // press differs.
    auto touched = writeTempFile("in.txt", "0 touch Escape\n0 touch Tab\n");
    auto r = runProgram({"simulate", scene, "--frames", "3", "--input", touched, "--dump"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dump = lastDump(r);
    EXPECT_FALSE(dump["device"]["quit"]);
    EXPECT_EQ(dump["device"]["screenshots"], 0);

    // The two Tab taps fall on separate frames and must count as two screenshots. The line
    // starting with # is a comment for the script reader.
    auto pressed =
        writeTempFile("in.txt", "# a screenshot, then quit\n0 tap Tab\n1 tap Tab\n2 tap Escape\n");
    r = runProgram({"simulate", scene, "--frames", "10", "--input", pressed, "--dump"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    dump = lastDump(r);
    EXPECT_EQ(dump["device"]["screenshots"], 2);
    EXPECT_TRUE(dump["device"]["quit"]);
    // Ten frames were allowed, but Escape comes on frame 2 and the last dump must carry that
    // number.
    EXPECT_EQ(dump["frame"], 2); // the run ends with the frame that quit
}

TEST(SimulateCommand, DumpLinesFollowTheirFramesAndTheRunIsDeterministic) {
    auto scene = writeTempFile("shell.json", shellScene);
    auto input = writeTempFile("in.txt", "1 dump\n3 dump\n");
    auto first = runProgram({"simulate", scene, "--frames", "5", "--input", input, "--seed", "4"});
    auto second = runProgram({"simulate", scene, "--frames", "5", "--input", input, "--seed", "4"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The whole output is compared as text, so any difference between two runs with the same seed
    // shows, even in a field that no test names.
    EXPECT_EQ(first.out, second.out);
    auto lines = first.outLines();
    ASSERT_EQ(lines.size(), 2u);
    auto dump = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(dump["frame"], 1);
    // Frame 0 is at time 0, so frame 1 is one default step later, 1/60 of a second.
    EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 1.0 / 60.0);
    ASSERT_EQ(dump["nodes"].size(), 2u);
    EXPECT_EQ(dump["nodes"][0]["path"], "/Quit");
    EXPECT_EQ(dump["nodes"][1]["hierarchy"], false);
    EXPECT_EQ(dump["nodes"][0]["components"][0]["type"], "ExitApp");
}

TEST(SimulateCommand, LaunchSceneHandsOverToMain) {
    auto scene = writeTempFile(
        "launch.json",
        R"({"nodes": [{"name": "L", "components": [{"type": "LoadMain"}, {"type": "SleepTimeOutNever"}]}]})");
    auto r = runProgram({"simulate", scene, "--frames", "2", "--dump"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dump = lastDump(r);
    EXPECT_EQ(dump["device"]["loadedScenes"], nlohmann::json::array({"Main"}));
    EXPECT_EQ(dump["device"]["sleepTimeout"], -1);
    EXPECT_EQ(dump["scene"], "Main");
}

TEST(SimulateCommand, CallAndDestroyActOnNodesByPath) {
    auto scene = writeTempFile("shell.json", shellScene);
    // Both actions are on frame 0. The dump must already show the removal: of the scene's two
    // nodes, one is left.
    auto input = writeTempFile("in.txt", "0 destroy /Launch\n0 dump\n");
    auto r = runProgram({"simulate", scene, "--input", input});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lastDump(r)["nodes"].size(), 1u);

    // The script is well formed and fails only when the path is looked up; the error must still
    // point to the script line that asked for it.
    auto missing = writeTempFile("in.txt", "0 call /Nowhere FadeIn\n");
    r = runProgram({"simulate", scene, "--input", missing});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("in.txt:1: no node at \"/Nowhere\""), std::string::npos) << r.err;
}

struct BadInvocation {
    std::string script;
    std::string message;
};

TEST(SimulateCommand, BadScriptsAndOptionsFailWithAClearMessage) {
    auto scene = writeTempFile("shell.json", shellScene);
    // The third script begins with two empty lines and expects in.txt:3, so blank lines count
    // towards the position. The nan case makes sure that a word which number parsers often accept
    // is refused as a coordinate.
    for (const auto& [script, message] :
         {BadInvocation{"0 press K\n", "in.txt:1: unknown action \"press\""},
          BadInvocation{"x tap K\n", "in.txt:1: \"x\" is not a frame number"},
          BadInvocation{"\n\n2 tap Banana\n", "in.txt:3: unknown key \"Banana\""},
          BadInvocation{"0 pointer-down 7 1 1\n", "in.txt:1: pointer-down takes a button"},
          BadInvocation{"0 pointer-move nan 3\n", "in.txt:1: pointer-move takes two numbers"}}) {
        auto input = writeTempFile("in.txt", script);
        auto r = runProgram({"simulate", scene, "--input", input});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
    auto r = runProgram({"simulate", scene, "--clock", "2026-13-01T00:00:00"});
    // A bad option is a usage error and gives 2, unlike the bad scripts above, which give 1.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--clock must be a local date and time"), std::string::npos);
}

TEST(ValidateCommand, SaysOkOrNamesFileAndPosition) {
    auto good = writeTempFile("good.json", shellScene);
    auto r = runProgram({"validate", good});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "ok\n");

    // The position counts from 1 and points at the field's name: on the second line, the opening
    // quote of "key" is character 63. Changing the spacing of this text moves the expected
    // numbers.
    auto bad = writeTempFile("bad.json", "{\"nodes\": [\n  {\"name\": \"A\", \"components\": "
                                         "[{\"type\": \"ExitApp\", \"fields\": {\"key\": 1}}]}]}");
    r = runProgram({"validate", bad});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("bad.json:2:63: component ExitApp on /A has no field \"key\""),
              std::string::npos)
        << r.err;
}

// Guards the scenes that come with the program: a renamed component or field that they still use
// would fail here, with the position in the message.
TEST(ValidateCommand, BuiltInScenesAreValid) {
    for (const char* name : {"Launch.json", "Main.json"}) {
        auto r = runProgram({"validate", std::string(NH_SCENES_DIR) + "/" + name});
        EXPECT_EQ(r.exitCode, 0) << name << ": " << r.err;
    }
}

} // namespace
} // namespace nh
