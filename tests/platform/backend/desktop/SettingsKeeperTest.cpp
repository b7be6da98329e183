/*
 * Runs the keeper against a small headless scene, in both directions: stored settings go into the
 * scene as slider values and a key press, and observe() reads the scene, the sound and the window
 * back into settings. Both wait for the scene to start, so the tests run one frame before they
 * expect stored values to show. The last test checks how media commands become key presses on the
 * same scene.
 */
#include "platform/backend/desktop/SettingsKeeper.h"

#include "platform/backend/desktop/MediaControl.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

// Two catalogued scenes, Drizzle showing, and one mixer slider.
constexpr const char* mainScene = R"({"name": "Main", "nodes": [
    {"name": "Scenes", "children": [{"name": "Drizzle"}, {"name": "SeaWaves", "active": false}]},
    {"name": "Mixer", "children": [{"name": "Rain", "components": [
        {"type": "Slider", "fields": {"value": 0.35, "minValue": 0, "maxValue": 1}}]}]}]})";

constexpr KeyCode seaWavesKey = 107, pauseKey = 266;

class SettingsKeeperTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.load(mainScene).empty()); }
    Slider& slider() { return *driver.scene().findNode("/Mixer/Rain")->getComponent<Slider>(); }
    // One frame as the desktop runs it: the keeper's turn, then the frame.
    KeyState frame(SettingsKeeper& keeper) {
        // The keeper writes its presses into the driver's pending input. They are copied before
        // step(), so the caller sees what the keeper pressed, whatever the step does with the
        // input.
        keeper.beforeFrame(&driver.scene(), driver.nextInput().keys);
        KeyState keys = driver.nextInput().keys;
        driver.step();
        return keys;
    }
    HeadlessDriver driver;
};

// Traced by frame: the first leaves the slider at the scene's 0.35 and presses nothing, the second
// sets 0.9 and presses key 107, the third presses nothing. /Mixer/Gone has no node in this scene
// and must not disturb the rest.
TEST_F(SettingsKeeperTest, TheMainSceneGetsItsSlidersAndItsLastSceneKeyAfterItsFirstFrame) {
    DesktopSettings stored;
    stored.sliders = {{"/Mixer/Rain", 0.9f}, {"/Mixer/Gone", 0.2f}};
    stored.scene = "SeaWaves";
    SettingsKeeper keeper(stored);
    EXPECT_TRUE(frame(keeper).empty()) << "the scene has not started yet";
    EXPECT_FLOAT_EQ(slider().value, 0.35f);
    const KeyState keys = frame(keeper);
    EXPECT_TRUE(keys.physicalPressed(seaWavesKey)) << "as if the user had pressed it";
    EXPECT_FLOAT_EQ(slider().value, 0.9f);
    EXPECT_TRUE(frame(keeper).empty()) << "once only";
}

// Drizzle is already active, NoSuchScene is not in the catalogue and the empty name stands for no
// choice, so none of them may press a key. The stored level 4.0 ends at the slider's maxValue,
// 1.0.
TEST_F(SettingsKeeperTest, NoKeyWhenTheSceneShowsAlreadyOrIsUnknownAndLevelsStayInRange) {
    for (const char* scene : {"Drizzle", "NoSuchScene", ""}) {
        DesktopSettings stored;
        stored.scene = scene;
        stored.sliders = {{"/Mixer/Rain", 4.0f}};
        SettingsKeeper keeper(stored);
        frame(keeper);
        EXPECT_TRUE(frame(keeper).empty()) << scene;
        EXPECT_FLOAT_EQ(slider().value, 1.0f);
    }
}

TEST_F(SettingsKeeperTest, OnlyWhatCanBeSeenChangesTheSettings) {
    DesktopSettings stored;
    stored.scene = "SeaWaves";
    stored.windowWidth = 1000;
    SettingsKeeper keeper(stored);
    // A volume above full: the 1.4 must come back from observe() as 1.0.
    AudioOutput audio{1.4f, true, {}};
    // Before the main scene has started, its defaults are not yet the user's.
    EXPECT_EQ(keeper.observe(&driver.scene(), audio, {800, 600, false}).scene, "SeaWaves");
    // Two frames: one for the scene to start, one for the keeper to apply what was stored. From
    // then on observe() takes its values from the scene.
    frame(keeper);
    frame(keeper);
    // The selector the key reached: only the chosen scene on.
    driver.scene().findNode("/Scenes/Drizzle")->setActive(false);
    driver.scene().findNode("/Scenes/SeaWaves")->setActive(true);
    slider().value = 0.6f;
    const DesktopSettings& seen = keeper.observe(&driver.scene(), audio, {800, 600, false});
    EXPECT_EQ(seen.scene, "SeaWaves");
    EXPECT_FLOAT_EQ(seen.sliders.at("/Mixer/Rain"), 0.6f);
    EXPECT_FLOAT_EQ(seen.masterVolume, 1.0f);
    EXPECT_TRUE(seen.paused);
    EXPECT_EQ(seen.windowWidth, 800);
    // Fullscreen keeps the window's own size; no scene showing keeps the last one.
    driver.scene().findNode("/Scenes/SeaWaves")->setActive(false);
    // The fullscreen size 1920 must not replace the 800 seen in the window, or leaving fullscreen
    // would lose the user's window size.
    const DesktopSettings& full = keeper.observe(&driver.scene(), audio, {1920, 1080, true});
    EXPECT_TRUE(full.fullscreen);
    EXPECT_EQ(full.windowWidth, 800);
    EXPECT_EQ(full.scene, "SeaWaves");
}

TEST_F(SettingsKeeperTest, MediaCommandsPressTheKeysOfTheKeyMap) {
    using C = MediaControl::Command;
    struct Case {
        C command;
        bool paused;
        KeyCode key; // -1: nothing pressed
    };
    // One key both pauses and resumes, so Play may press it only while paused, and Pause and Stop
    // only while playing; otherwise Play would pause running sound. Next and Previous start from
    // Drizzle, the scene showing here.
    const Case cases[] = {
        {C::PlayPause, false, pauseKey},
        {C::PlayPause, true, pauseKey},
        {C::Play, true, pauseKey},
        {C::Play, false, -1},
        {C::Pause, false, pauseKey},
        {C::Pause, true, -1},
        {C::Stop, false, pauseKey},
        {C::Stop, true, -1},
        {C::Next, false, 265},
        {C::Previous, false, 285}, // round the list
        {C::Quit, false, 27},
    };
    for (const Case& c : cases) {
        KeyState keys;
        MediaControl::apply(c.command, &driver.scene(), "", AudioOutput{1, c.paused, {}}, keys);
        if (c.key < 0) {
            EXPECT_TRUE(keys.empty()) << static_cast<int>(c.command);
        } else {
            EXPECT_TRUE(keys.physicalPressed(c.key)) << static_cast<int>(c.command);
        }
    }
    // With no scene showing (a special mode), the steps start from the last scene chosen.
    driver.scene().findNode("/Scenes/Drizzle")->setActive(false);
    // A fresh key state, so that only this command's press is in it. The third argument, SeaWaves,
    // now gives the starting point, as neither scene is active.
    KeyState keys;
    MediaControl::apply(C::Next, &driver.scene(), "SeaWaves", AudioOutput{}, keys);
    EXPECT_TRUE(keys.physicalPressed(117)) << "birds come after the sea";
}

} // namespace
} // namespace nh
