/*
 * Loads small JSON scenes into a headless driver and checks what volume keys, mute, a slider and
 * one-shot sounds do to the audio state. A test loads a scene, queues input or edits a component,
 * steps frames and then reads the result; a change made between frames shows only after the next
 * step. Each test has its own fixture object, so driver and audio output start afresh.
 */
#include "input/Key.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/sound/AudioSource.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

class SoundControl : public testing::Test {
protected:
    // Must return void, because a failed ASSERT_TRUE returns from here; the message reads
    // errors.front() only when the list has an entry.
    void load(const std::string& json) {
        auto errors = driver.load(json);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    AudioOutput& output() { return driver.engine().audio(); }
    // The path must name a node of the loaded scene, since the lookup result is dereferenced
    // directly.
    SceneNode& node(const char* path) { return *driver.scene().findNode(path); }
    // Steps a frame after each press, so repeated presses land in separate frames instead of
    // merging into one.
    void press(KeyCode code, int times, bool viaButton = false) {
        for (int i = 0; i < times; ++i) {
            viaButton ? driver.pressButton(code) : driver.pressPhysical(code);
            driver.step();
        }
    }
    HeadlessDriver driver;
};

// Neither component sets fields, so the 0.1 volume step expected below is the default.
constexpr const char* keyScene = R"({"nodes": [{"name": "Keys", "components":
    [{"type": "VolumeControl"}, {"type": "ToggleMute"}]}]})";

TEST_F(SoundControl, VolumeStepsStayWithinZeroAndOneSoEveryPressIsHeard) {
    struct Case {
        float start;
        KeyCode key;
        int presses;
        float expected;
    };
    // The scene is loaded once while masterVolume is set again for each row, so excess presses
    // kept inside the component by one row would spoil the next. The last row fixes the order of
    // work: 3.0 is first brought to 1.0 and then lowered to 0.9, whereas stepping first would give
    // 2.9 and end at 1.0.
    const Case cases[] = {
        {0.5f, Key::KeypadMultiply, 1, 0.6000000238f},
        {0.6000000238f, Key::KeypadDivide, 1, 0.5f},
        {1.0f, Key::KeypadDivide, 10, 0.0f}, // not a hair below 0
        {0.0f, Key::KeypadMultiply, 10, 1.0f},
        {0.0f, Key::KeypadDivide, 15, 0.0f},  // presses past an end are not stored...
        {0.0f, Key::KeypadMultiply, 1, 0.1f}, // ...so the next press the other way is heard
        {1.0f, Key::KeypadMultiply, 5, 1.0f},
        {1.0f, Key::KeypadDivide, 1, 0.9f},
        {3.0f, Key::KeypadDivide, 1, 0.9f}, // a value set from outside the range comes back in
    };
    load(keyScene);
    for (const auto& c : cases) {
        output().masterVolume = c.start;
        press(c.key, c.presses, true); // on-screen buttons work as well as keys
        EXPECT_NEAR(output().masterVolume, c.expected, 1e-6f) << c.start << " x" << c.presses;
        // The bounds are exact because the tolerance above would accept a value such as -5e-7.
        EXPECT_GE(output().masterVolume, 0.0f);
        EXPECT_LE(output().masterVolume, 1.0f);
    }
}

TEST_F(SoundControl, UpAndDownInOneFrameEndWhereTheyBeganAndAHeldKeyStepsOnce) {
    load(keyScene);
    output().masterVolume = 0.3f;
    // Both presses are queued before a single step, so one frame handles them: 0.3 + 0.1 - 0.1 =
    // 0.3.
    driver.pressPhysical(Key::KeypadMultiply);
    driver.pressPhysical(Key::KeypadDivide);
    driver.step();
    EXPECT_NEAR(output().masterVolume, 0.3f, 1e-7f);
    press(Key::KeypadMultiply, 1);
    // If a held key repeated every frame, these ten frames would carry 0.4 up to 1.0.
    driver.run(10); // held: the key went down only once
    EXPECT_NEAR(output().masterVolume, 0.4f, 1e-7f);
}

TEST_F(SoundControl, MuteFlipsThePauseAndLeavesTheVolumeWhichStillSteps) {
    load(keyScene);
    press(Key::KeypadPeriod, 1);
    EXPECT_TRUE(output().paused);
    // Stepping while paused takes the starting volume of 1 to 0.9, and lifting the pause must not
    // bring 1 back.
    press(Key::KeypadDivide, 1);
    EXPECT_FLOAT_EQ(output().masterVolume, 0.9f);
    press(Key::KeypadPeriod, 1);
    EXPECT_FALSE(output().paused);
    EXPECT_FLOAT_EQ(output().masterVolume, 0.9f);
}

TEST_F(SoundControl, SliderDrivesEverySourceOnItsNodeEveryFrame) {
    load(R"({"nodes": [
        {"name": "S", "components": [{"type": "Slider", "fields": {"value": 0.25}}]},
        {"name": "A", "components": [{"type": "AudioSource"}, {"type": "AudioSource"},
                                     {"type": "VolumeSlider", "fields": {"volumeSlider": "/S"}}]},
        {"name": "Unbound", "components": [{"type": "AudioSource"}, {"type": "VolumeSlider"}]}]})");
    driver.step();
    std::vector<AudioSource*> sources;
    node("/A").getComponents(sources);
    EXPECT_EQ(sources[0]->volume, 0.25f);
    EXPECT_EQ(sources[1]->volume, 0.25f);
    node("/S").getComponent<Slider>()->value = 0.75f;
    // Set by hand to show that the next frame overwrites whatever a source held, even when it
    // differs from its neighbour.
    sources[0]->volume = 0;
    driver.step();
    EXPECT_EQ(sources[0]->volume, 0.75f);
    EXPECT_EQ(sources[1]->volume, 0.75f);
    EXPECT_EQ(node("/Unbound").getComponent<AudioSource>()->volume, 1); // no slider: nothing set
}

TEST_F(SoundControl, UISoundPlaysOncePerActivation) {
    load(R"({"clips": {"Open": {"sound": "click"}}, "nodes": [
        {"name": "Shown", "components": [{"type": "AudioSource", "fields": {"playOnActivate": false}},
                                         {"type": "UISound", "fields": {"Sound": "clip:Open"}}]},
        {"name": "Later", "active": false, "components": [{"type": "AudioSource"},
                                         {"type": "UISound", "fields": {"Sound": "clip:Open"}}]},
        {"name": "Silent", "components": [{"type": "AudioSource"}, {"type": "UISound"}]}]})");
    auto& shown = *node("/Shown").getComponent<AudioSource>();
    auto& later = *node("/Later").getComponent<AudioSource>();
    EXPECT_EQ(shown.oneShotCount(), 0u); // the first activation comes before the source is known
    driver.run(3);
    EXPECT_EQ(shown.oneShotCount(), 1u);
    ASSERT_EQ(shown.oneShots().size(), 1u);
    EXPECT_EQ(shown.oneShots()[0].clip.get(), driver.scene().findClip("Open"));
    EXPECT_EQ(shown.oneShots()[0].volumeScale, 1);
    EXPECT_FALSE(shown.isPlaying()); // the source's own clip is left alone

    // Each round has two active frames but one activation, so three rounds must count 3, not 6.
    for (int i = 0; i < 3; ++i) {
        node("/Later").setActive(true);
        driver.run(2);
        node("/Later").setActive(false);
        driver.step();
    }
    EXPECT_EQ(later.oneShotCount(), 3u);
    EXPECT_EQ(node("/Silent").getComponent<AudioSource>()->oneShotCount(), 0u);
}

} // namespace
} // namespace nh
