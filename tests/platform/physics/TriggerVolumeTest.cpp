/*
 * Runs a small headless scene to check when a TriggerVolume tells the components on its node about
 * a body. Both bodies start well outside the volume; the tests move them, step the driver and read
 * the names that the enabled probe gathered. A move has to be followed by a step to be noticed, so
 * a body that leaves and returns needs a step in between to count twice.
 */
#include "platform/physics/TriggerVolume.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

// Notes the node of every body that enters the volume of its node.
class EntryProbe final : public Component {
public:
    std::vector<std::string> entered;
    void onTriggerEnter(Component& other) override { entered.push_back(other.node().name()); }
};
// Lets the scene text in SetUp refer to the probe by its type name.
NH_REGISTER_COMPONENT(EntryProbe);

class TriggerVolumeTest : public testing::Test {
protected:
    void SetUp() override {
        auto errors = driver.load(R"({"nodes": [
            {"name": "Volume", "components": [{"type": "TriggerVolume", "fields": {"size": [2, 2, 2]}},
                                              {"type": "EntryProbe"},
                                              {"type": "EntryProbe", "enabled": false}]},
            {"name": "Box", "position": [5, 0, 0], "components": [{"type": "PhysicsBody"}]},
            {"name": "Ball", "position": [0, 5, 0], "components":
                [{"type": "PhysicsBody", "fields": {"shape": "sphere", "radius": 0.5}}]}]})");
        ASSERT_TRUE(errors.empty()) << errors.front();
        std::vector<EntryProbe*> probes;
        node("/Volume").getComponents(probes);
        // The distances in the tests rest on this size, which gives a half extent of 1 on each
        // axis.
        ASSERT_EQ(node("/Volume").getComponent<TriggerVolume>()->size, (Vec3{2, 2, 2}));
        // The components come in the order of the scene text, disabled ones included, so the
        // second is the disabled probe.
        probe = probes[0];
        disabledProbe = probes[1];
    }
    SceneNode& node(const char* path) { return *driver.scene().findNode(path); }

    HeadlessDriver driver;
    EntryProbe* probe = nullptr;
    EntryProbe* disabledProbe = nullptr;
};

TEST_F(TriggerVolumeTest, ABodyEntersOncePerEntryAndOnlyEnabledListenersHear) {
    driver.step();
    EXPECT_TRUE(probe->entered.empty());
    node("/Box").setLocalPosition({1.4f, 0, 0}); // box half 0.5 + volume half 1 reach 1.5
    driver.run(3);
    EXPECT_EQ(probe->entered, std::vector<std::string>{"Box"});
    EXPECT_TRUE(disabledProbe->entered.empty());
    // At 1.6 the box is past the reach of 1.5, so this step ends its stay.
    node("/Box").setLocalPosition({1.6f, 0, 0});
    driver.step();
    node("/Box").setLocalPosition({0, 0, 0});
    driver.step();
    EXPECT_EQ(probe->entered, (std::vector<std::string>{"Box", "Box"}));
}

TEST_F(TriggerVolumeTest, TwoBodiesEnteringInOneFrameAreTwoEntries) {
    node("/Box").setLocalPosition({0, 0, 0});
    // 0.2 beyond the corner on two axes gives a gap of 0.28, under the ball's radius of 0.5, so it
    // enters.
    node("/Ball").setLocalPosition({1.2f, 1.2f, 0}); // the corner gap is about 0.28
    driver.step();
    EXPECT_EQ(probe->entered, (std::vector<std::string>{"Box", "Ball"}));
}

TEST_F(TriggerVolumeTest, SphereNearACornerButOutsideDoesNotEnterAndInactiveBodiesDoNotCount) {
    // Here the gap exceeds the radius, although the ball's bounding box, reaching in to 0.9, would
    // overlap the volume.
    node("/Ball").setLocalPosition({1.4f, 1.4f, 0}); // the corner gap is about 0.57
    node("/Box").setActive(false);
    node("/Box").setLocalPosition({0, 0, 0});
    driver.run(2);
    EXPECT_TRUE(probe->entered.empty());
    // Becoming active inside the volume counts as entering, without any move.
    node("/Box").setActive(true);
    driver.step();
    EXPECT_EQ(probe->entered, std::vector<std::string>{"Box"});
}

} // namespace
} // namespace nh
