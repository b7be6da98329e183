/*
 * Tests the path from a user's request to a finished sound file: duration text becomes seconds, a
 * typed name becomes a scene, and the exporter writes the file. The first two are checked with
 * tables of examples. Exports go to a temporary folder and are read back with libsndfile to check
 * format, length, loudness and fades. The failure cases also check the error text and that no
 * partial file stays behind.
 */
#include "platform/audio/DurationParser.h"
#include "platform/audio/SceneExporter.h"
#include "platform/audio/SignalAnalysis.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

namespace nh::audio::testing {
namespace {

// An empty seconds value means that the text must be rejected.
struct DurationCase {
    const char* text;
    std::optional<double> seconds;
};

TEST(DurationParserTest, ParsesUnitsAndRejectsNonsense) {
    // The rows fix the grammar: units run from large to small, each at most once, and a bare
    // number counts as seconds only when it stands alone, so "45" passes and "1h30" does not. The
    // total must be above zero, with 24h accepted and 25h refused. "1h30m15s" is 3600 + 1800 + 15
    // = 5415.
    const DurationCase cases[] = {
        {"8h", 28800.0},
        {"90m", 5400.0},
        {"60s", 60.0},
        {"1h30m", 5400.0},
        {"45", 45.0},
        {"1h30m15s", 5415.0},
        {"1.5h", 5400.0},
        {" 2m ", 120.0},
        {"24h", 86400.0},
        {"0", std::nullopt},
        {"0h0m", std::nullopt},
        {"-5m", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"5x", std::nullopt},
        {"30m1h", std::nullopt},
        {"1h1h", std::nullopt},
        {"1h30", std::nullopt},
        {"25h", std::nullopt},
        {"99999999999999999999h", std::nullopt},
        {"1..5m", std::nullopt},
        {"h", std::nullopt},
    };
    for (const DurationCase& example : cases) {
        const ParsedDuration parsed = DurationParser::parse(example.text);
        // Compares the optionals themselves, so a rejected text must yield no value at all, not
        // merely a zero.
        EXPECT_EQ(parsed.seconds, example.seconds) << example.text;
        if (!example.seconds) {
            EXPECT_FALSE(parsed.error.empty()) << example.text;
            EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
        }
    }
}

TEST(SceneExporterNames, TakesTheScenesOwnNamesInAnyCaseAndTheMenusWords) {
    // An empty expected name means no match. Case, spaces, hyphens and underscores make no
    // difference, and some menu words lead to a scene with another name, such as "birds". A near
    // miss like "rainy" must not be matched to a rain scene.
    const std::pair<const char*, const char*> cases[] = {
        {"SeaWaves", "SeaWaves"},
        {"sea waves", "SeaWaves"},
        {"SEA-WAVES", "SeaWaves"},
        {"birds", "BirdChirping"},
        {"drizzle", "Drizzle"},
        {"Heavy hail", "ModerateHail"},
        {"pink_noise", "PinkNoise"},
        {"forest light", "SunShaft"},
        {"Caf\u00e9", "Cafe"},
        {"CAF\u00c9", "Cafe"},
        {"rainy", ""},
        {"", ""},
    };
    for (const auto& [name, scene] : cases) {
        EXPECT_EQ(SceneExporter::findScene(name), scene) << name;
    }
}

class ExportTest : public test::TempFolder {
protected:
    // Counts direct children only, folders included; the empty braces stand for the end iterator.
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

TEST_F(ExportTest, WritesWavAndFlacAtTheSceneLoudness) {
    // The upper-case extension checks that the file type is chosen without regard to case.
    for (const char* name : {"rain.wav", "rain.FLAC"}) {
        std::vector<double> reported;
        const ExportResult result = SceneExporter::exportScene(
            {.scene = "ModerateRain", .seconds = 12.0, .output = folder / name},
            [&](double fraction) { reported.push_back(fraction); });
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_FALSE(reported.empty());
        // Progress has to end at exactly 1 and, by the next check, never go backwards.
        EXPECT_DOUBLE_EQ(reported.back(), 1.0);
        EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));

        SF_INFO info{};
        SNDFILE* file = sf_open((folder / name).c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(info.channels, 2);
        EXPECT_EQ(info.samplerate, 48000);
        // A frame holds one sample per channel, so 12 seconds are 576000 frames and the buffer
        // below needs twice as many floats.
        EXPECT_EQ(info.frames, 12 * 48000);
        EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK,
                  std::string(name).ends_with(".wav") ? SF_FORMAT_WAV : SF_FORMAT_FLAC);
        std::vector<float> samples(static_cast<std::size_t>(2 * info.frames));
        // This call counts frames, not single samples, so it fills the whole interleaved buffer.
        sf_readf_float(file, samples.data(), info.frames);
        sf_close(file);
        const Loudness loudness = measureLoudness(samples, 48000.0f);
        EXPECT_NEAR(loudness.integratedLufs, -23.0, 1.0);
        // The first element is the left sample of the first frame; back() is the right sample of
        // the last one.
        EXPECT_LT(std::fabs(samples[0]), 1e-4f) << "fades in";
        EXPECT_LT(std::fabs(samples.back()), 1e-4f) << "fades out";
    }
    EXPECT_EQ(entries(), 2u) << "no temporary files are left behind";
}

TEST_F(ExportTest, RefusesBadRequestsAndLeavesNoFile) {
    // The folder has a .wav name so that the file type check passes and the refusal can only come
    // from its being a directory.
    std::filesystem::create_directories(folder / "sub.wav");
    // Each row breaks one thing in an otherwise valid request, so the expected text identifies the
    // check that refused it.
    const struct {
        ExportRequest request;
        const char* expected;
    } cases[] = {
        {{.scene = "Rainy", .seconds = 5.0, .output = folder / "a.wav"}, "unknown scene 'Rainy'"},
        {{.scene = "Drizzle", .seconds = 0.0, .output = folder / "a.wav"}, "invalid duration"},
        {{.scene = "Drizzle", .seconds = -3.0, .output = folder / "a.wav"}, "invalid duration"},
        {{.scene = "Drizzle", .seconds = 1e9, .output = folder / "a.wav"}, "invalid duration"},
        {{.scene = "Drizzle", .seconds = 5.0, .output = folder / "a.mp3"}, "unsupported file type"},
        {{.scene = "Drizzle", .seconds = 5.0, .output = folder / "missing" / "a.wav"},
         "does not exist"},
        {{.scene = "Drizzle", .seconds = 5.0, .output = folder / "sub.wav"}, "is a directory"},
    };
    for (const auto& example : cases) {
        const ExportResult result = SceneExporter::exportScene(example.request);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(example.expected), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
    EXPECT_EQ(entries(), 1u) << "only the folder made by the test";
}

TEST_F(ExportTest, UnwritableFolderIsReportedWithoutLeftovers) {
    // The superuser can write regardless of the mode bits, so the export would succeed and the
    // test would prove nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    const auto locked = folder / "locked";
    std::filesystem::create_directories(locked);
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    const ExportResult result = SceneExporter::exportScene(
        {.scene = "Drizzle", .seconds = 2.0, .output = locked / "a.flac"});
    // Restored before the checks, so the temporary folder can be removed even if one of them
    // fails.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("Permission denied"), std::string::npos) << result.error;
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

} // namespace
} // namespace nh::audio::testing
