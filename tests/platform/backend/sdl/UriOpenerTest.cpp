/*
 * Checks how UriOpener hands an address to an external program, with a shell script standing in
 * for xdg-open. SetUp puts the script's folder first on PATH, so a lookup by name finds the script
 * and no browser starts; TearDown puts PATH back. A test calls open(), polls until busy() turns
 * false, and then reads the record file to see what the script was given. poll() yields nothing
 * after a success and a message after a failure.
 */
#include "platform/backend/sdl/UriOpener.h"

#include "support/TempFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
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
        // The script writes to a .part file and renames it at the end, so a reader finds either no
        // record or a complete one.
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << record.string() << ".part'\nmv '" << record.string() << ".part' '"
                              << record.string() << "'\n";
        // The script needs the execute permission, or it could not be started by name.
        fs::permissions(opener, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        // Copied into a string, because the setenv below may invalidate the pointer that getenv
        // returned.
        savedPath = path ? path : "";
        ::setenv("PATH", (folder.string() + ":" + savedPath).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", savedPath.c_str(), 1);
        TempFolder::TearDown();
    }

    // Polls until the request is over; what poll() said last.
    std::optional<std::string> waitUntilDone(UriOpener& opener) {
        std::optional<std::string> said = opener.poll();
        // Sleeps at most 500 * 10 ms = 5 seconds, so an opener that hangs cannot keep the loop
        // going. A message is given only once, so it is kept until the loop ends.
        for (int attempt = 0; attempt < 500 && opener.busy(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (auto s = opener.poll()) {
                said = s;
            }
        }
        return said;
    }
    // A stand-in opener that records its argument and succeeds only for https addresses, as
    // xdg-open does on a desktop with a browser but no handler for the store's own scheme.
    void acceptOnlyWebPages() {
        // Overwriting the existing file keeps its execute permission. This script appends, so the
        // first address and the fallback are both recorded, in order.
        std::ofstream(folder / "xdg-open")
            << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record.string()
            << "'\ncase \"$1\" in https:*) exit 0;; *) exit 3;; esac\n";
    }
    std::string recorded() const {
        std::ifstream in(record);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    fs::path record;
    std::string savedPath;
};

TEST_F(UriOpenerTest, TheUriReachesTheOpenerAsOneUntouchedArgument) {
    // A shell would act on the &, ;, $( ), backticks and quotes. The unchanged line in the record
    // shows that none did.
    const std::string uri = "market://details?id=com.K.Orlan.NightHush&x=$(touch pwned);`id` 'q'";
    UriOpener opener;
    ASSERT_TRUE(opener.open(uri));
    EXPECT_EQ(waitUntilDone(opener), std::nullopt);
    EXPECT_FALSE(opener.busy());
    EXPECT_EQ(recorded(), uri + "\n");
    // The command names pwned by a relative path, so both the test's folder and the working
    // directory are checked.
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(UriOpenerTest, WithoutAHandlerTheFallbackOpensAndWithNeitherItSaysSo) {
    acceptOnlyWebPages();
    UriOpener opener;
    ASSERT_TRUE(opener.open("market://details?id=x", "https://example.org/x"));
    EXPECT_EQ(waitUntilDone(opener), std::nullopt);
    EXPECT_EQ(recorded(), "market://details?id=x\nhttps://example.org/x\n");

    // The script refuses ftp too, so both attempts fail and the message names the fallback.
    ASSERT_TRUE(opener.open("market://details?id=y", "ftp://example.org/y"));
    auto said = waitUntilDone(opener);
    ASSERT_TRUE(said.has_value());
    EXPECT_NE(said->find("could open ftp://example.org/y"), std::string::npos) << *said;
}

TEST_F(UriOpenerTest, AMissingOpenerIsSaidAtOnce) {
    UriOpener opener("nh-no-such-opener");
    EXPECT_FALSE(opener.open("https://example.org", "https://example.org/2"));
    EXPECT_FALSE(opener.busy());
    auto said = opener.poll();
    ASSERT_TRUE(said.has_value());
    EXPECT_NE(said->find("https://example.org/2"), std::string::npos);
    EXPECT_EQ(opener.poll(), std::nullopt); // said once
}

TEST_F(UriOpenerTest, AHundredClicksStartOneOpenerAtATime) {
    // The sleep keeps the first opener running while the clicks go by, so the other 99 find it
    // busy.
    std::ofstream(folder / "xdg-open")
        << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record.string() << "'\nsleep 0.3\n";
    UriOpener opener;
    int started = 0;
    for (int click = 0; click < 100; ++click) {
        // open() adds 1 when it starts an opener and 0 when it does not.
        started += opener.open("https://example.org/" + std::to_string(click));
        opener.poll();
    }
    EXPECT_EQ(started, 1);
    waitUntilDone(opener);
    EXPECT_EQ(recorded(), "https://example.org/0\n");
    EXPECT_TRUE(opener.open("https://example.org/again")); // and the next click opens again
    waitUntilDone(opener);
}

} // namespace
} // namespace nh::sdl
