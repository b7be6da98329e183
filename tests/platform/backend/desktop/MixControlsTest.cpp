/*
 * Presses the mixer's keys against a headless scene and checks the messages, slider levels, slot
 * labels and the file of saved mixes. press hands a key state and the scene to MixControls, which
 * reads or sets the sliders and works on a MixBook. The book keeps the mixes and their file, so a
 * second book on the same path stands for the next run. Trouble with the file goes to the shared
 * report stream.
 */
#include "platform/backend/desktop/MixControls.h"

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>

namespace nh {
namespace {

// Two mixer sliders and the first two slot buttons.
constexpr const char* mixerScene = R"({"name": "Main", "nodes": [{"name": "Mixer", "children": [
    {"name": "Rain", "components": [{"type": "Slider", "fields": {"value": 0.3, "label": "Rain"}}]},
    {"name": "Birds", "components": [{"type": "Slider", "fields": {"value": 0.7, "label": "Birds"}}]},
    {"name": "Slots", "components": [{"type": "Button", "fields": {"keyCode": 402}},
                                     {"type": "Button", "fields": {"keyCode": 403}}]}]}]})";

class MixControlsTest : public test::TempFolder {
protected:
    void SetUp() override {
        // This override replaces the base's SetUp, so it has to be called by hand.
        TempFolder::SetUp();
        ASSERT_TRUE(driver.load(mixerScene).empty());
    }
    std::filesystem::path file() const { return folder / "mixes.json"; }
    // `name` has to be a slider under /Mixer in the scene above: the result is dereferenced
    // without a check.
    Slider& slider(const char* name) {
        return *driver.scene().findNode(std::string("/Mixer/") + name)->getComponent<Slider>();
    }
    // `i` counts the Button components in the order of the scene's text, so 0 is the one with key
    // code 402; at() throws beyond the last.
    std::string slotLabel(std::size_t i) {
        std::vector<Button*> buttons;
        driver.scene().findNode("/Mixer/Slots")->getComponents(buttons);
        return buttons.at(i)->label;
    }
    // The key state is new on each call, so a key is down for this one frame only. `physical`
    // tells a key of the keyboard from a press of a button on the screen, which MixControls does
    // not treat alike.
    std::optional<std::string> press(MixControls& controls, KeyCode code, bool physical = false) {
        KeyState keys;
        physical ? keys.pressPhysical(code) : keys.pressButton(code);
        return controls.beforeFrame(&driver.scene(), keys);
    }

    HeadlessDriver driver;
    std::ostringstream report;
};

TEST_F(MixControlsTest, ASavedMixIsNamedListedRecalledAndComesBackAfterARestart) {
    {
        MixBook book(file(), report);
        MixControls controls(book);
        // Birds stands at 0.7 and Rain at 0.3, so the louder Birds is named first.
        EXPECT_EQ(press(controls, MixControls::saveKey), "Mix saved: Birds + Rain");
        // The bullet marks the chosen mix, which after saving is the new one.
        EXPECT_EQ(slotLabel(0), "\u2022 Birds + Rain");
        EXPECT_EQ(slotLabel(1), "Empty");
    }
    MixBook book(file(), report); // the next run
    ASSERT_EQ(book.mixes().size(), 1u);
    EXPECT_EQ(book.mixes()[0].name, "Birds + Rain");
    MixControls controls(book);
    // Both sliders are moved away from the saved levels, so that only a real recall can bring 0.3
    // and 0.7 back.
    slider("Rain").value = 0;
    slider("Birds").value = 1;
    EXPECT_EQ(press(controls, MixControls::firstSlotKey), "Mix: Birds + Rain");
    EXPECT_FLOAT_EQ(slider("Rain").value, 0.3f);
    EXPECT_FLOAT_EQ(slider("Birds").value, 0.7f);
    EXPECT_EQ(press(controls, MixControls::firstSlotKey + 1),
              "No mix saved there yet: Save mix keeps the levels you hear");
    EXPECT_EQ(report.str(), "");
}

TEST_F(MixControlsTest, PageDownStepsThroughTheMixesAndDeleteRemovesTheChosenOne) {
    MixBook book(file(), report);
    MixControls controls(book);
    EXPECT_EQ(press(controls, MixControls::nextKey, true), std::nullopt) << "nothing saved yet";
    press(controls, MixControls::saveKey);
    slider("Rain").value = 0.9f;
    press(controls, MixControls::saveKey);
    // Rain at 0.9 is now louder than Birds at 0.7, which turns the name round.
    EXPECT_EQ(book.mixes()[1].name, "Rain + Birds");
    // The mix saved last was the chosen one, so the step wraps round to the first.
    EXPECT_EQ(press(controls, MixControls::nextKey, true), "Mix: Birds + Rain");
    EXPECT_FLOAT_EQ(slider("Rain").value, 0.3f);
    EXPECT_EQ(press(controls, MixControls::nextKey, true), "Mix: Rain + Birds");
    EXPECT_EQ(press(controls, MixControls::nextKey, false), std::nullopt)
        << "Page Down is a real key";
    driver.scene().findNode("/Mixer")->setActive(false);
    EXPECT_EQ(press(controls, MixControls::nextKey, true), std::nullopt)
        << "a hidden mixer is silent: nothing to recall into";
    EXPECT_FLOAT_EQ(slider("Rain").value, 0.9f);
    driver.scene().findNode("/Mixer")->setActive(true);
    // The step refused while the mixer was hidden has not moved the choice: the second mix is
    // still the one deleted.
    EXPECT_EQ(press(controls, MixControls::deleteKey), "Mix deleted: Rain + Birds");
    EXPECT_EQ(slotLabel(0), "Birds + Rain");
    EXPECT_EQ(slotLabel(1), "Empty");
    // Deleting leaves no mix chosen, which is also why the label above has no bullet.
    EXPECT_EQ(press(controls, MixControls::deleteKey), "Choose a saved mix to delete first");
    // A new book reads the file again, which shows that the deletion was written and not only made
    // in memory.
    EXPECT_EQ(MixBook(file(), report).mixes().size(), 1u);
}

TEST_F(MixControlsTest, SameLevelsGetNumberedNamesAndAFullBookSaysSo) {
    MixBook book({}, report);
    MixControls controls(book);
    for (std::size_t i = 0; i < MixBook::capacity; ++i) {
        press(controls, MixControls::saveKey);
    }
    EXPECT_EQ(book.mixes()[1].name, "Birds + Rain 2");
    // The book is full, so this save is refused and no older mix makes room for it.
    EXPECT_EQ(press(controls, MixControls::saveKey), "Six mixes are saved: delete one first");
    EXPECT_EQ(book.mixes().size(), MixBook::capacity);
    EXPECT_FALSE(std::filesystem::exists(file())) << "an empty path keeps nothing";
}

// What the user had stays on disk, but a mix saved now still lasts.
TEST_F(MixControlsTest, AnUnreadableFileIsReportedAndSetAsideWhenAMixIsSaved) {
    const std::string unreadable = R"({"mixes": [{"name": "Mine", "levels": )";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // book opens the file.
    std::ofstream(file()) << unreadable;
    {
        MixBook book(file(), report);
        EXPECT_TRUE(book.mixes().empty());
        EXPECT_NE(report.str().find("cannot be read"), std::string::npos) << report.str();
        MixControls controls(book);
        EXPECT_EQ(press(controls, MixControls::saveKey), "Mix saved: Birds + Rain");
    }
    std::ifstream in(folder / "mixes.json.bad");
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), unreadable);
    MixBook next(file(), report);
    ASSERT_EQ(next.mixes().size(), 1u);
    EXPECT_EQ(next.mixes()[0].name, "Birds + Rain");
}

// A mix that will not come back at the next start is not called saved.
TEST_F(MixControlsTest, AMixThatCannotBeKeptSaysItLastsForThisRunOnly) {
    // A regular file cannot hold entries, so writing below it fails even for a user whom folder
    // permissions would not stop.
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    for (const auto& path : {std::filesystem::path{}, folder / "blocker" / "mixes.json"}) {
        SCOPED_TRACE(path.string());
        MixBook book(path, report);
        MixControls controls(book);
        EXPECT_EQ(press(controls, MixControls::saveKey),
                  "Mix saved for this run only: Birds + Rain");
        press(controls, MixControls::firstSlotKey);
        EXPECT_EQ(press(controls, MixControls::deleteKey),
                  "Mix deleted for this run only: Birds + Rain");
    }
}

TEST(MixBook, NamesComeFromTheLoudestLayers) {
    const std::map<std::string, std::string> titles = {{"/a", "Rain"}, {"/b", "Wind"}};
    EXPECT_EQ(MixBook::nameFor({{"/a", 0}, {"/b", 0}}, titles), "Silence");
    // At most two layers are named, loudest first: 0.9 and 0.5 are taken and 0.2 is left out. /c
    // has no title, so its path stands in.
    EXPECT_EQ(MixBook::nameFor({{"/a", 0.2f}, {"/b", 0.5f}, {"/c", 0.9f}}, titles), "/c + Wind");
    // At equal levels /a stays before /b.
    EXPECT_EQ(MixBook::nameFor({{"/a", 0.5f}, {"/b", 0.5f}}, titles), "Rain + Wind");
}

} // namespace
} // namespace nh
