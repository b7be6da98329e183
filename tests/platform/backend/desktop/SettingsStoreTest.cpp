/*
 * Follows the settings file through its life: defaults when it is absent, a delayed write after
 * changes, an immediate one on flush(), and recovery from bad content or a failing disk path. Time
 * is passed to update() as plain seconds, so no test has to wait. Messages go to the shared report
 * stream, whose text shows both what was said and how often.
 */
#include "platform/backend/desktop/SettingsStore.h"

#include "support/TempFolder.h"

#include <fstream>
#include <sstream>

namespace nh {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public test::TempFolder {
protected:
    // The nighthush folder does not exist when a test begins, so a store that saves has to create
    // it first.
    fs::path file() const { return folder / "nighthush" / "settings.json"; }
    void put(const std::string& text) {
        fs::create_directories(file().parent_path());
        std::ofstream(file()) << text;
    }
    std::string stored() const {
        std::ifstream in(file());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::ostringstream report;
};

TEST_F(SettingsStoreTest, AFirstRunStartsFromTheDefaultsWithoutAWord) {
    SettingsStore store(file());
    EXPECT_EQ(store.load(report), DesktopSettings{});
    EXPECT_EQ(report.str(), "");
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(SettingsStoreTest, ChangesAreWrittenOnceTheyHaveSettled) {
    SettingsStore store(file());
    store.load(report);
    DesktopSettings s;
    s.masterVolume = 0.5f;
    store.update(s, 10.0, report);
    s.masterVolume = 0.4f; // a run of presses
    store.update(s, 10.5, report);
    store.update(s, 11.2, report);
    EXPECT_FALSE(fs::exists(file())) << "written before the settings held still";
    store.update(s, 11.6, report);
    ASSERT_TRUE(fs::exists(file()));
    // A second store reads the file, so the value is known to have reached the disk and not just
    // the first store's memory.
    EXPECT_EQ(SettingsStore(file()).load(report).masterVolume, 0.4f);

    s.scene = "Cafe"; // quit before it settled: the last state is not lost
    store.update(s, 12.0, report);
    store.flush(report);
    EXPECT_EQ(SettingsStore(file()).load(report).scene, "Cafe");
    EXPECT_EQ(report.str(), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(file().parent_path()), {}), 1)
        << "no temporary file is left beside it";
}

// The text breaks off after a valid masterVolume of 0.2. That value is not kept either: the result
// is the defaults as a whole, and the bad file survives under the added suffix .bad.
TEST_F(SettingsStoreTest, ACorruptFileIsReportedOnceSetAsideAndReplacedByTheDefaults) {
    put(R"({"masterVolume": 0.2, "scene": )");
    SettingsStore store(file());
    EXPECT_EQ(store.load(report), DesktopSettings{});
    const std::string said = report.str();
    EXPECT_NE(said.find(file().string()), std::string::npos) << said;
    EXPECT_NE(said.find("defaults"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(fs::exists(file().string() + ".bad"));

    DesktopSettings s;
    s.paused = true;
    store.update(s, 0, report);
    store.flush(report);
    EXPECT_TRUE(SettingsStore(file()).load(report).paused);
    EXPECT_EQ(report.str(), said) << "nothing more to say";
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsReportedAndNeverStopsTheProgram) {
    fs::create_directories(file()); // a folder where the file should be
    SettingsStore store(file());
    EXPECT_EQ(store.load(report), DesktopSettings{});
    EXPECT_NE(report.str().find("cannot be read"), std::string::npos) << report.str();
}

// A plain file takes the place of the settings folder, so the folder cannot be created. Each round
// changes the volume and calls update() again 2 s later, when a write is due; repeated failures
// must still give a single line.
TEST_F(SettingsStoreTest, AFailedWriteIsReportedOnceAndTheNextChangeTriesAgain) {
    put("x");
    fs::remove(file());
    fs::remove(file().parent_path());
    std::ofstream(file().parent_path()) << "a file where the folder should be";
    SettingsStore store(file());
    DesktopSettings s;
    for (int i = 0; i < 3; ++i) {
        s.masterVolume = 0.1f * static_cast<float>(i);
        store.update(s, i * 5.0, report);
        store.update(s, i * 5.0 + 2, report);
    }
    const std::string said = report.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("not saved"), std::string::npos) << said;
}

// The folder is empty after SetUp, so a count of 0 shows that even flush() wrote nothing there.
TEST_F(SettingsStoreTest, AnEmptyPathKeepsNothing) {
    SettingsStore store({});
    DesktopSettings s;
    s.paused = true;
    store.update(s, 0, report);
    store.flush(report);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 0);
    EXPECT_EQ(report.str(), "");
}

} // namespace
} // namespace nh
