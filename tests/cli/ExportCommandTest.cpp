#include "support/RunProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace nh {
namespace {

namespace fs = std::filesystem;

class ExportCommandTest : public test::TempFolder {
protected:
    // The program started on its own, its standard error into a file; with a limit on the size
    // of the files it may write, as a nearly full disk would set one.
    pid_t start(const std::vector<std::string>& args, rlim_t fileSizeLimit = RLIM_INFINITY) {
        std::vector<std::string> store{NH_PROGRAM};
        store.insert(store.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : store) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        const std::string errPath = (folder / "..err").string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(err, 2);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::execv(NH_PROGRAM, argv.data());
            ::_exit(127);
        }
        return pid;
    }
    int wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::string errors() const { return slurp(folder / "..err"); }
    static std::string slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // What the folder holds besides the test's own error file.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename() != "..err") {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct SoundFileInfo {
    int type = 0, subtype = 0, channels = 0;
    sf_count_t frames = 0;
};

SoundFileInfo readBack(const fs::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        return {};
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    return {info.format & SF_FORMAT_TYPEMASK, info.format & SF_FORMAT_SUBMASK, info.channels, read};
}

TEST_F(ExportCommandTest, WritesOggVorbisAndOpusForSceneNamesAsPeopleWriteThem) {
    const struct {
        const char* scene;
        const char* file;
        std::vector<std::string> extra;
        int subtype;
    } cases[] = {
        {"sea waves", "sea.ogg", {}, SF_FORMAT_VORBIS},
        {"BIRDS", "birds.opus", {"--quality", "2"}, SF_FORMAT_OPUS},
        {"drizzle", "drizzle.OGG", {"--quality", "9.5"}, SF_FORMAT_VORBIS},
    };
    for (const auto& example : cases) {
        std::vector<std::string> args{"export", example.scene, "--duration",
                                      "2s",     "-o",          (folder / example.file).string()};
        args.insert(args.end(), example.extra.begin(), example.extra.end());
        const auto r = test::runProgram(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string size = std::to_string(fs::file_size(folder / example.file) / 1000);
        EXPECT_TRUE(r.err.starts_with("Wrote " + (folder / example.file).string() +
                                      ": 2 s of sound, " + size.substr(0, 2)))
            << r.err;
        const SoundFileInfo info = readBack(folder / example.file);
        EXPECT_EQ(info.type, SF_FORMAT_OGG) << example.file;
        EXPECT_EQ(info.subtype, example.subtype) << example.file;
        EXPECT_EQ(info.channels, 2);
        EXPECT_EQ(info.frames, 2 * 48000) << example.file;
    }
    EXPECT_EQ(entries().size(), 3u) << "nothing else is left in the folder";
}

// Ctrl-C, a kill and a closed terminal each stop the export: the temporary file goes, the file
// that stood under the name stays as it was, and the exit code tells the signal.
TEST_F(ExportCommandTest, ASignalCancelsCleanlyAndKeepsTheOldFile) {
    const struct {
        int signal;
        int exitCode;
    } cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
    const fs::path target = folder / "night.flac";
    for (const auto& example : cases) {
        std::ofstream(target) << "the old recording";
        const pid_t pid = start({"export", "RainStorm", "--duration", "8h", "-o", target});
        // Signal it once it is well into writing.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool writing = false;
        while (!writing && std::chrono::steady_clock::now() < deadline) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                std::error_code ec;
                writing = writing || (entry.path().extension() == ".part" &&
                                      fs::file_size(entry.path(), ec) > 100'000);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(writing) << "the export never started writing";
        ::kill(pid, example.signal);
        EXPECT_EQ(wait(pid), example.exitCode) << errors();
        EXPECT_NE(errors().find("cancelled"), std::string::npos) << errors();
        EXPECT_EQ(entries(), std::vector<std::string>{"night.flac"});
        EXPECT_EQ(slurp(target), "the old recording");
    }
}

// A file-size limit fails writes as a full disk does, while the encoder may carry on as if they
// had worked: the export must see it, say so and leave the old file.
TEST_F(ExportCommandTest, AWriteThatFailsKeepsTheOldFileForEveryFormat) {
    for (const char* name : {"full.wav", "full.flac", "full.ogg", "full.opus"}) {
        const fs::path target = folder / name;
        std::ofstream(target) << "the old recording";
        const pid_t pid = start({"export", "RainStorm", "--duration", "2m", "-o", target},
                                /*fileSizeLimit=*/200'000);
        EXPECT_EQ(wait(pid), 1) << name << ": " << errors();
        EXPECT_NE(errors().find("File too large; nothing was changed"), std::string::npos)
            << name << ": " << errors();
        EXPECT_EQ(entries(), std::vector<std::string>{name});
        EXPECT_EQ(slurp(target), "the old recording") << name;
        fs::remove(target);
    }
}

TEST_F(ExportCommandTest, RemovesWhatAKilledExportLeftAndNothingElse) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const char* name :
         {".nighthush-a1B2c3.part", ".nighthush-Fresh1.part", ".nighthush-x.part",
          ".other-a1B2c3.part", ".night.wav.Ab12Cd", ".day.wav.Ab12Cd"}) {
        std::ofstream(folder / name) << "partial";
        if (std::string(name) != ".nighthush-Fresh1.part") {
            fs::last_write_time(folder / name, old);
        }
    }
    // A long name leaves no room for a suffix; the temporary file's name does not grow with it.
    const std::string longName = std::string(250, 'n') + ".wav";
    for (const std::string& name : {longName, std::string("night.wav")}) {
        const auto r = test::runProgram(
            {"export", "Drizzle", "--duration", "1s", "-o", (folder / name).string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    // Kept: one that may still be written, names not of this pattern, the earlier pattern
    // beside another target.
    EXPECT_EQ(entries(), (std::vector<std::string>{".day.wav.Ab12Cd", ".nighthush-Fresh1.part",
                                                   ".nighthush-x.part", ".other-a1B2c3.part",
                                                   "night.wav", longName}));
}

} // namespace
} // namespace nh
