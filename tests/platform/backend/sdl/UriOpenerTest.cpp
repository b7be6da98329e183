#include "platform/backend/sdl/UriOpener.h"

#include "support/TempFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace nh::sdl {
namespace {

namespace fs = std::filesystem;

// Puts a stand-in opener first on PATH that records its arguments, one per line.
class UriOpenerTest : public test::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        record = folder / "arguments";
        const fs::path opener = folder / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << record.string() << ".part'\nmv '" << record.string() << ".part' '"
                              << record.string() << "'\n";
        fs::permissions(opener, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        ::setenv("PATH", (folder.string() + ":" + savedPath).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", savedPath.c_str(), 1);
        TempFolder::TearDown();
    }

    void waitUntilReaped(UriOpener& opener) {
        for (int attempt = 0; attempt < 500 && opener.runningCount() > 0; ++attempt) {
            opener.reapFinished();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    fs::path record;
    std::string savedPath;
};

TEST_F(UriOpenerTest, TheUriReachesTheOpenerAsOneUntouchedArgument) {
    const std::string uri = "market://details?id=com.K.Orlan.NightHush&x=$(touch pwned);`id` 'q'";
    UriOpener opener;
    ASSERT_TRUE(opener.open(uri));
    waitUntilReaped(opener);
    EXPECT_EQ(opener.runningCount(), 0u);
    std::ifstream in(record);
    const std::string recorded((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(recorded, uri + "\n");
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(UriOpenerTest, AMissingOpenerIsNotAnError) {
    UriOpener opener("nh-no-such-opener");
    EXPECT_FALSE(opener.open("https://example.org"));
    EXPECT_EQ(opener.runningCount(), 0u);
    opener.reapFinished();
}

} // namespace
} // namespace nh::sdl
