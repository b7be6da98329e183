/*
 * Checks how the config, cache and pictures folders are worked out from environment variables and
 * the user-dirs.dirs file. The variables come from a map handed in through dirsWith(), so the real
 * environment plays no part; the file is written into the test's own folder.
 */
#include "platform/backend/desktop/XdgDirs.h"

#include "support/TempFolder.h"

#include <fstream>
#include <map>

namespace nh {
namespace {

using Vars = std::map<std::string, std::string>;

// The lookup holds its own copy of the map and does not depend on the caller's. A missing name
// gives nullopt, which differs from a variable set to an empty text.
XdgDirs dirsWith(const Vars& vars) {
    return XdgDirs([vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : std::optional(it->second);
    });
}

class XdgDirsTest : public test::TempFolder {};

TEST_F(XdgDirsTest, ConfigAndCacheFoldersFollowTheVariablesOrTheHomeFolder) {
    EXPECT_EQ(dirsWith({{"HOME", "/home/ann"}}).configHome(), "/home/ann/.config");
    EXPECT_EQ(dirsWith({{"HOME", "/home/ann"}}).cacheHome(), "/home/ann/.cache");
    EXPECT_EQ(dirsWith({{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/tmp/c"}}).configHome(),
              "/tmp/c");
    // A relative value is not valid: the default stands.
    EXPECT_EQ(dirsWith({{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "rel"}}).configHome(),
              "/home/ann/.config");
    // Without HOME there is nothing to build a default from, and the result is an empty path.
    EXPECT_EQ(dirsWith({}).configHome(), "");
}

TEST_F(XdgDirsTest, ThePicturesFolderComesFromTheVariableOrTheUserDirsFile) {
    const std::string config = (folder / "config").string();
    std::filesystem::create_directories(config);
    struct Case {
        const char* line; // of user-dirs.dirs; nullptr: no file
        Vars vars;
        std::optional<std::filesystem::path> expected;
    };
    const std::string home = "/home/ann";
    // The variable wins over the file, $HOME is replaced by the home folder, and a trailing slash
    // stays, since paths with and without it compare unequal.
    const Case cases[] = {
        {nullptr, {{"XDG_PICTURES_DIR", "/data/pics"}}, "/data/pics"},
        {nullptr, {}, std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", {}, "/home/ann/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/photos/\"", {}, "/srv/photos/"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", {{"XDG_PICTURES_DIR", "/data/pics"}}, "/data/pics"},
        {"# XDG_PICTURES_DIR=\"$HOME/Old\"", {}, std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/\"", {}, std::nullopt}, // disabled by the desktop
        {"XDG_PICTURES_DIR=\"relative\"", {}, std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder", {}, std::nullopt}, // unterminated
    };
    for (const Case& c : cases) {
        // Removes the previous case's file; otherwise a case meant to have none would read the old
        // line.
        std::filesystem::remove(config + "/user-dirs.dirs");
        if (c.line) {
            std::ofstream(config + "/user-dirs.dirs")
                << "# written by xdg-user-dirs-update\nXDG_MUSIC_DIR=\"$HOME/Music\"\n"
                << c.line << "\n";
        }
        Vars vars = c.vars;
        vars["HOME"] = home;
        vars["XDG_CONFIG_HOME"] = config;
        EXPECT_EQ(dirsWith(vars).picturesDir(), c.expected) << (c.line ? c.line : "no file");
    }
}

} // namespace
} // namespace nh
