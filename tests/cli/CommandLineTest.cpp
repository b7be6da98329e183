/*
 * Runs the program with real argument lists and checks its exit code, standard output and standard
 * error. One test goes through a table of unusable arguments and compares the single error line
 * with the expected sentence, in full or by its start. The other reads the help texts. The refusal
 * cases share one temporary scene file and its folder, which also serves as the target for exports
 * that must not happen.
 */
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace nh {
namespace {

using test::runProgram;
using test::writeTempFile;

struct Refusal {
    std::vector<std::string> args;
    std::string message; // the whole line after "nighthush: ", or its start when it ends in "..."
};

// Whatever the parser or a check finds, a usage error is one line naming the program and the
// option, exit code 2, and nothing run or written.
TEST(CommandLine, RefusesEveryUnusableValueWithOneSentenceAndExitCodeTwo) {
    const std::string scene = writeTempFile("s.json", R"({"nodes": [{"name": "A"}]})");
    // The folder doubles as a bad argument, given where a file is wanted, and as the place where
    // the export cases would write.
    const std::string folder = std::filesystem::path(scene).parent_path().string();
    // A 1 with 308 zeros is 1e308, which still fits in a double, so --dt must refuse it by range
    // and not because it fails to parse. It also tests that long values are cut short in the
    // message.
    const std::string huge = "1" + std::string(308, '0');
    // Several values sit just past a limit: 18446744073709551616 is 2^64, one more than the
    // largest seed, and February 30 has a valid shape but is no date. "9" + huge + "h" has 310
    // digits, more than a double can hold, and its message keeps the first 37 characters, "91" and
    // 35 zeros. Dots inside an expected message are compared as they stand; only dots at its end
    // mean that the rest is left open.
    const Refusal cases[] = {
        {{"simulate", scene, "--dt", "nan"},
         "--dt must be a number of seconds from 0.000001 to 3600, not \"nan\""},
        {{"simulate", scene, "--dt", "0"}, "--dt must be a number of seconds from 0.000001..."},
        {{"simulate", scene, "--dt", huge},
         "--dt must be a number of seconds from 0.000001 to 3600, not "
         "\"1000000000000000000000000000000000000...\""},
        {{"simulate", scene, "--seed", "18446744073709551616"},
         "--seed must be a whole number from 0 to 18446744073709551615, not "
         "\"18446744073709551616\""},
        {{"simulate", scene, "--seed", "-1"}, "--seed must be a whole number..."},
        {{"simulate", scene, "--frames", "1e3"}, "--frames must be a whole number..."},
        {{"simulate", scene, "--clock", "2026-01-01T-1:00:00"},
         "--clock must be a local date and time such as 2026-12-23T21:45:30, not "
         "\"2026-01-01T-1:00:00\""},
        {{"simulate", scene, "--clock", "2026-02-30T00:00:00"}, "--clock must be..."},
        {{"simulate", scene, "--input", folder}, "the input script \"" + folder + "\" is a..."},
        {{"simulate"}, "FILE is required"},
        {{"validate", folder}, "the scene file \"" + folder + "\" is a folder, not a file"},
        {{"validate", "/dev/zero"}, "the scene file \"/dev/zero\" is not a regular file"},
        {{"validate", folder + "/none.json"}, "the scene file \"" + folder + "/none...."},
        {{"export", "Drizzle", "--duration", "1e-21s", "-o", folder + "/a.wav"},
         "--duration: invalid duration '1e-21s': unknown unit..."},
        {{"export", "Drizzle", "--duration", "0.5s", "-o", folder + "/a.wav"},
         "--duration: invalid duration '0.5s': it must be at least one second..."},
        {{"export", "Drizzle", "--duration", "9" + huge + "h", "-o", folder + "/a.wav"},
         "--duration: invalid duration '91" + std::string(35, '0') +
             "...': it is longer than 24 hours..."},
        {{"export", "Drizzle", "--duration", "5s", "-o", folder + "/a.wav", "--quality", "3"},
         "--quality applies to .ogg and .opus files only"},
        {{"export", "Drizzle", "--duration", "5s", "-o", folder + "/a.ogg", "--quality", "11"},
         "--quality must be a number of steps from 0 to 10, not \"11\""},
        {{"export", "Drizzle", "--duration", "5s", "-o", folder + "/a.mp3"},
         "cannot write '" + folder +
             "/a.mp3': unsupported file type (use .wav, .flac, .ogg or "
             "..."},
        {{"export", "Rainy", "--duration", "5s", "-o", folder + "/a.wav"},
         "unknown scene 'Rainy' (known scenes: Drizzle, ModerateRain, ..."},
        {{"export", "Drizzle", "--duration", "5s"}, "--output is required"},
        {{"simulate", scene, "extra"}, "The following argument was not expected: extra"},
        {{"--scenes", folder + "/none"}, folder + "/none: the scenes folder does not exist"},
        {{"--dim-after", "-1"},
         "--dim-after must be a number of minutes from 0 to 1440, not \"-1\""},
        {{"--dim-after", "ten"}, "--dim-after must be a number of minutes..."},
    };
    for (const auto& example : cases) {
        const auto r = runProgram(example.args);
        const std::string& expected = example.message;
        SCOPED_TRACE(expected);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(r.out, "");
        // This has to stop the test on failure: substr(11) below throws when the error text is
        // shorter than the prefix.
        ASSERT_TRUE(r.err.starts_with("nighthush: ")) << r.err;
        // The first line break must also be the last character, which rules out both a second line
        // and a missing line end.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        // Takes off the 11 characters of "nighthush: " and the final line break, 12 in all.
        const std::string line = r.err.substr(11, r.err.size() - 12);
        if (expected.ends_with("...")) {
            // "--clock must be..." is cut to "--clock must be", and the line only has to start
            // with that.
            EXPECT_TRUE(line.starts_with(expected.substr(0, expected.size() - 3))) << line;
        } else {
            EXPECT_EQ(line, expected);
        }
    }
    // Most of the export cases name a.wav as their target, so a refusal that came after the file
    // was opened would show here.
    EXPECT_FALSE(std::filesystem::exists(folder + "/a.wav"));
}

TEST(CommandLine, HelpShowsRangesInWordsRatherThanTypeLabels) {
    for (const char* command : {"", "simulate", "validate", "export"}) {
        // The empty string stands for the program without a subcommand; passing it on as an
        // argument would test something else.
        const auto r = runProgram(*command ? std::vector<std::string>{command, "--help"}
                                           : std::vector<std::string>{"--help"});
        EXPECT_EQ(r.exitCode, 0);
        // The search is for plain substrings in capitals, so a help text with a word such as PRINT
        // would fail on INT too.
        for (const char* label : {"INT", "UINT", "FLOAT", "TEXT", "NONNEGATIVE", "POSITIVE"}) {
            EXPECT_EQ(r.out.find(label), std::string::npos) << command << " shows " << label;
        }
    }
    const auto r = runProgram({"simulate", "--help"});
    // The checks above would also pass on an empty help text; these two make sure that the unit
    // and the range are really there.
    EXPECT_NE(r.out.find("--dt SECONDS"), std::string::npos);
    EXPECT_NE(r.out.find("from 0.000001 to 3600"), std::string::npos);
}

} // namespace
} // namespace nh
