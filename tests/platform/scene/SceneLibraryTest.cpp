/*
 * Checks how scene files are found and refused, working in a temporary folder. The static readFile
 * turns a path down with a sentence that names the path and the reason. A library looks in the
 * folders added to it before its built-in scenes, and goes on to the built-in one only if the file
 * is absent, not if it can't be read.
 */
#include "platform/scene/SceneLibrary.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace nh {
namespace {

class SceneLibraryTest : public test::TempFolder {};

TEST_F(SceneLibraryTest, RefusesWhatIsNotASceneFileBeforeReadingIt) {
    std::filesystem::create_directories(folder / "dir.json");
    // Sparse: one byte over the limit costs no disk.
    std::filesystem::path big = folder / "big.json";
    // The file must exist before resize_file can extend it, so it is created empty and closed
    // first.
    std::ofstream(big).close();
    std::filesystem::resize_file(big, SceneLibrary::maxFileBytes + 1);
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {"/dev/zero", "it is not a regular file"},
        {folder / "dir.json", "it is a folder, not a scene file"},
        {big, "it is larger than 64 MB, the most a scene file may have"},
        {folder / "missing.json", "No such file or directory"},
    };
    for (const auto& example : cases) {
        std::string error;
        EXPECT_FALSE(SceneLibrary::readFile(example.path, &error));
        EXPECT_EQ(error, example.path.string() + ": cannot read the file: " + example.reason);
    }
}

TEST_F(SceneLibraryTest, AnUnreadableFileInAFolderIsAnErrorNotAFallback) {
    SceneLibrary library;
    library.addDirectory(folder);
    // A folder under the scene's file name is an entry that exists but can't be read as a file.
    std::filesystem::create_directories(folder / "Main.json");
    std::string error;
    EXPECT_FALSE(library.find("Main", &error));
    EXPECT_NE(error.find("Main.json: cannot read the file: it is a folder"), std::string::npos);
    std::filesystem::remove(folder / "Main.json");
    EXPECT_TRUE(library.find("Main")) << "absent from the folder: the built-in scene";

    // An empty result means that the folder is usable; otherwise it holds the sentence to show.
    EXPECT_FALSE(SceneLibrary::checkDirectory(folder));
    EXPECT_EQ(SceneLibrary::checkDirectory(folder / "none"),
              (folder / "none").string() + ": the scenes folder does not exist");
}

} // namespace
} // namespace nh
