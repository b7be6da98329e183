/*
 * Exercises components that create, remove or relocate nodes while the scene runs; the originals
 * to copy sit in the scene's `templates` and are named as `#Name`. The `Spawning` fixture counts
 * clones among the scene's roots, so a copy placed under another node would not be counted. Timed
 * tests run one driver through ascending times, and the others press keys or place bodies and then
 * step frames.
 */
#include "input/Key.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/physics/TriggerVolume.h"
#include "platform/render/ParticleSystem.h"
#include "support/HookRecorder.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

class Spawning : public testing::Test {
protected:
    void load(const std::string& json) {
        auto errors = driver.load(json);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    int clones() {
        int n = 0;
        for (const auto& root : driver.scene().roots()) {
            // The flag adds 1 for a clone and 0 otherwise.
            n += root->isClone();
        }
        return n;
    }
    SceneNode& node(const char* path) { return *driver.scene().findNode(path); }
    HeadlessDriver driver;
};

TEST_F(Spawning, SpawnerClonesAtThreeEightAndThirteenSecondsAndPlaysItsActiveSystems) {
    load(R"({"nodes": [{"name": "S", "position": [1, 2, 3], "rotation": [0, 90, 0],
        "components": [{"type": "Spawner", "fields": {"enemies": ["#Bird"]}}],
        "children": [
            {"name": "Puff", "components": [{"type": "ParticleSystem", "fields": {"playOnActivate": false}}]},
            {"name": "Off", "active": false, "components": [{"type": "ParticleSystem", "fields": {"playOnActivate": false}}]}]}],
        "templates": [{"name": "Bird", "scale": [2, 2, 2]}]})");
    // The first clone is due at 3 s and the next ones 5 s apart. 2.98 and 7.98 lie a little over
    // one frame (0.0167 s) before a due time, so a spawn that comes early is caught.
    const std::pair<double, int> samples[] = {{2.98, 0}, {3.0, 1}, {7.98, 1}, {8.0, 2}, {13.0, 3}};
    for (auto [t, count] : samples) {
        driver.runUntil(t);
        EXPECT_EQ(clones(), count) << t;
    }
    // The newest clone is expected at the end of the roots. Its place and heading come from the
    // spawner, turned to face +x, while its scale of 2 comes from the template.
    const SceneNode& bird = *driver.scene().roots().back();
    EXPECT_EQ(bird.name(), "Bird");
    EXPECT_NEAR(bird.worldPosition().x, 1, 1e-6f);
    EXPECT_NEAR(bird.worldPosition().z, 3, 1e-6f);
    EXPECT_NEAR(bird.forward().x, 1, 1e-5f);
    EXPECT_EQ(bird.localScale(), (Vec3{2, 2, 2}));
    // `playOnActivate` is false on both systems, so only the spawner can have started this one;
    // the system on the inactive child must be left alone.
    EXPECT_TRUE(node("/S/Puff").getComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(node("/S/Off").getComponent<ParticleSystem>()->isPlaying());
}

TEST_F(Spawning, SpawnerWithNoTemplatesClonesNothingAndKeepsTrying) {
    load(
        R"({"nodes": [{"name": "S", "components": [{"type": "Spawner", "fields": {"spawnDelay": 0.5, "spawnTime": 0.5}}],
        "children": [{"name": "Puff", "components": [{"type": "ParticleSystem", "fields": {"playOnActivate": false}}]}]}]})");
    // With a delay and interval of 0.5 s several spawns fall due by now. The silent particle
    // system shows that without a template the effect is skipped along with the clone.
    driver.runUntil(3);
    EXPECT_EQ(clones(), 0);
    EXPECT_FALSE(node("/S/Puff").getComponent<ParticleSystem>()->isPlaying());
}

TEST_F(Spawning, InstantiateMakesOneCloneAtTheOriginPerPhysicalPress) {
    load(
        R"({"nodes": [{"name": "I", "components": [{"type": "Instantiate", "fields": {"Object": "#Fx"}}]}],
        "templates": [{"name": "Fx", "position": [5, 5, 5], "rotation": [0, 45, 0]}]})");
    for (int press = 0; press < 3; ++press) {
        // Each call counts as the key going down anew, although the test never releases it in
        // between.
        driver.pressPhysical(Key::C);
        driver.run(5); // the key stays down; it went down once
    }
    driver.pressButton(Key::C); // an on-screen C is not for this component
    driver.step();
    EXPECT_EQ(clones(), 3);
    for (const auto& root : driver.scene().roots()) {
        if (root->isClone()) {
            // The template's own position of 5, 5, 5 and turn of 45 degrees are not taken over.
            EXPECT_EQ(root->worldPosition(), (Vec3{0, 0, 0}));
            EXPECT_NEAR(root->forward().z, 1, 1e-6f);
        }
    }
}

TEST_F(Spawning, DestroyObjectTimedRemovesItsNodeAndChildrenAfterItsDelay) {
    // The journal is reached through a static call and outlives a single test, so earlier entries
    // are cleared first.
    test::HookRecorder::journal().clear();
    load(R"({"nodes": [{"name": "D", "components": [{"type": "DestroyObjectTimed"}],
        "children": [{"name": "Child", "components": [{"type": "HookRecorder", "fields": {"tag": "child"}}]}]},
        {"name": "Later", "active": false, "components": [{"type": "DestroyObjectTimed", "fields": {"Seconds": 1}}]}]})");
    driver.runUntil(5);
    node("/Later").setActive(true); // counts from its own start
    // Activated at 5 s with a delay of 1, `/Later` must still be there one frame before 6 s.
    driver.runUntil(6 - 1.0 / 60);
    EXPECT_NE(driver.scene().findNode("/Later"), nullptr);
    // `/D` uses the default delay of 10 s: present just before, gone at 10.
    driver.runUntil(9.99);
    EXPECT_EQ(driver.scene().findNode("/Later"), nullptr);
    EXPECT_NE(driver.scene().findNode("/D"), nullptr);
    driver.runUntil(10);
    EXPECT_EQ(driver.scene().findNode("/D"), nullptr);
    auto& journal = test::HookRecorder::journal();
    // The hook sits on the child, so its entry proves that removing the parent destroys the
    // subtree too.
    EXPECT_EQ(journal.back(), "child:destroy");
}

TEST_F(Spawning, RespawnMovesThePlayerForEveryBodyThatEnters) {
    load(R"({"nodes": [
        {"name": "Water", "components": [{"type": "TriggerVolume", "fields": {"size": [10, 1, 10]}},
                                         {"type": "Respawn", "fields": {"Player": "/Player", "RespawnPoint": "/Shore"}}]},
        {"name": "Shore", "position": [0, 5, 20]},
        {"name": "Player", "position": [0, 3, 0], "rotation": [0, 30, 0], "components": [{"type": "PhysicsBody"}]},
        {"name": "Stone", "position": [3, 3, 0], "components": [{"type": "PhysicsBody"}]}]})");
    ASSERT_NE(node("/Water").getComponent<TriggerVolume>(), nullptr);
    // Both bodies start at height 3, clear of a volume one unit tall, so nothing may move yet.
    driver.step();
    EXPECT_EQ(node("/Player").worldPosition(), (Vec3{0, 3, 0}));
    node("/Stone").setLocalPosition({3, 0, 0}); // any body triggers the move
    driver.step();
    EXPECT_EQ(node("/Player").worldPosition(), (Vec3{0, 5, 20}));
    // Only the position is taken from the respawn point; the player keeps its own heading.
    EXPECT_NEAR(node("/Player").localEuler().y, 30, 1e-4f);
}

} // namespace
} // namespace nh
