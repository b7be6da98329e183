/*
 * Follows one node with two audio sources through activation, one-shot requests and deactivation.
 * No sound is listened to: the test reads the playing flag, the clip and the queue of one-shots.
 * That queue fills through playOneShot and is emptied by takeOneShots.
 */
#include "platform/sound/AudioSource.h"
#include "platform/backend/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

TEST(AudioSource, PlaysOnActivationStopsWhenItLeavesTheHierarchyAndQueuesOneShots) {
    HeadlessDriver driver;
    auto errors =
        driver.load(R"({"clips": {"Rain": {"generator": "rain"}, "Click": {"sound": "click"}},
        "nodes": [{"name": "A", "components": [
            {"type": "AudioSource", "fields": {"clip": "clip:Rain", "volume": 0.5, "loop": true}},
            {"type": "AudioSource", "fields": {"playOnActivate": false}}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    SceneNode& node = *driver.scene().findNode("/A");
    std::vector<AudioSource*> sources;
    node.getComponents(sources);
    // Relies on getComponents returning the sources in scene order, with the looping Rain source
    // first.
    AudioSource& looping = *sources[0];
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_EQ(looping.clip.get(), driver.scene().findClip("Rain"));

    AudioClip* click = driver.scene().findClip("Click");
    looping.playOneShot(click, 0.25f);
    // A null clip is ignored and adds nothing to the queue.
    looping.playOneShot(nullptr, 1);
    ASSERT_EQ(looping.oneShots().size(), 1u);
    EXPECT_EQ(looping.oneShots()[0].clip.get(), click);
    EXPECT_FLOAT_EQ(looping.oneShots()[0].volumeScale, 0.25f);
    EXPECT_EQ(looping.clip.get(), driver.scene().findClip("Rain")); // own clip untouched
    EXPECT_EQ(looping.takeOneShots().size(), 1u);
    EXPECT_TRUE(looping.oneShots().empty());
    // The count survives the take: it tells how many one-shots were accepted, not how many still
    // wait.
    EXPECT_EQ(looping.oneShotCount(), 1u);

    node.setActive(false);
    EXPECT_FALSE(looping.isPlaying());
    node.setActive(true);
    EXPECT_TRUE(looping.isPlaying());

    // Nothing takes from the queue during the loop, so requests past the limit must be dropped.
    // The check needs a limit of at most 40.
    for (int i = 0; i < 40; ++i) {
        looping.playOneShot(click, 1);
    }
    EXPECT_EQ(looping.oneShots().size(), AudioSource::oneShotLimit);
}

} // namespace
} // namespace nh
