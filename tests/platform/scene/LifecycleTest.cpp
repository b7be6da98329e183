/*
 * Runs small scenes in the headless driver and compares the order of component hooks with a
 * journal that HookRecorder components write, one "tag:hook" entry per call. Loading, setActive,
 * setEnabled and instantiate run the create and activate hooks before they return, while start and
 * frame hooks wait for step(). The tests read the journal with take(), which also empties it, so
 * each comparison covers just what happened since the last one. The journal is shared by the whole
 * process and is cleared before each test.
 */
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/HookRecorder.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using test::HookRecorder;
using Journal = std::vector<std::string>;

// Enables another component in its frame hook, to show that the newcomer waits a frame.
class EnablerProbe final : public ScriptComponent {
public:
    Ref<HookRecorder> target;
    void visitFields(FieldVisitor& v) override { v("target", target); }
    // The activate hook of the target runs inside this call, in the middle of the frame pass.
    void onFrame() override { target->setEnabled(true); }
};
NH_REGISTER_COMPONENT(EnablerProbe);

// Writes two nodes, the second through a reference that may be unbound.
class TwoWrites final : public ScriptComponent {
public:
    Ref<SceneNode> first, second;
    void visitFields(FieldVisitor& v) override {
        v("first", first);
        v("second", second);
    }
    // The order matters to the test of setting errors: using an unbound reference raises the error
    // there and ends the hook, so the first write can stand without the second.
    void onStart() override {
        first->setActive(false);
        second->setActive(false);
    }
};
NH_REGISTER_COMPONENT(TwoWrites);

class Lifecycle : public testing::Test {
protected:
    void SetUp() override { HookRecorder::journal().clear(); }
    void load(const std::string& json) {
        auto errors = driver.load(json);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    // Leaves an empty journal behind, so calling it without looking at the result discards the
    // entries so far.
    Journal take() { return std::exchange(HookRecorder::journal(), {}); }
    SceneNode& node(const char* path) {
        SceneNode* n = driver.scene().findNode(path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    HeadlessDriver driver;
};

TEST_F(Lifecycle, CreationActivationStartFrameInOrderParentsFirst) {
    load(
        R"({"nodes": [{"name": "A", "components": [{"type": "HookRecorder", "fields": {"tag": "a"}}],
             "children": [{"name": "B", "components": [{"type": "HookRecorder", "fields": {"tag": "b"}}]}]}]})");
    // Each component is created and activated before the next one is touched, so the parent is
    // already active when the child is created.
    EXPECT_EQ(take(), (Journal{"a:create", "a:activate", "b:create", "b:activate"}));
    driver.step();
    // All pending start hooks run before the first frame hook, so a frame hook can count on the
    // start of the other components that were waiting with it.
    EXPECT_EQ(take(), (Journal{"a:start", "b:start", "a:frame", "b:frame"}));
    driver.step();
    EXPECT_EQ(take(), (Journal{"a:frame", "b:frame"}));
}

TEST_F(Lifecycle, ActivationHooksRunDuringTheWriteAndDeactivationChildrenFirst) {
    load(R"({"nodes": [{"name": "A", "active": false,
             "components": [{"type": "HookRecorder", "fields": {"tag": "a"}}],
             "children": [{"name": "B", "components": [{"type": "HookRecorder", "fields": {"tag": "b"}}]}]}]})");
    EXPECT_TRUE(take().empty());
    node("/A").setActive(true);
    // No step has run since the load: these entries come from setActive itself. The child was held
    // back by its parent, though its own flag was on.
    EXPECT_EQ(take(), (Journal{"a:create", "a:activate", "b:create", "b:activate"}));
    node("/A").setActive(true); // the state it already has: nothing
    EXPECT_TRUE(take().empty());
    node("/A").setActive(false);
    EXPECT_EQ(take(), (Journal{"b:deactivate", "a:deactivate"}));
    node("/A").setActive(true);
    EXPECT_EQ(take(), (Journal{"a:activate", "b:activate"})); // created once only
    driver.step();
    // Start was still owed after two activations and is paid once, in the first step.
    EXPECT_EQ(take(), (Journal{"a:start", "b:start", "a:frame", "b:frame"}));
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButNotActivated) {
    load(R"({"nodes": [{"name": "A",
             "components": [{"type": "HookRecorder", "enabled": false, "fields": {"tag": "a"}}]}]})");
    // Creation depends on the node being active, activation on the component being enabled as
    // well.
    EXPECT_EQ(take(), (Journal{"a:create"}));
    driver.step();
    EXPECT_TRUE(take().empty());
    node("/A").components()[0]->setEnabled(true);
    EXPECT_EQ(take(), (Journal{"a:activate"}));
    driver.step();
    EXPECT_EQ(take(), (Journal{"a:start", "a:frame"}));
}

TEST_F(Lifecycle, ComponentEnabledDuringTheFramePassWaitsForTheNextFrame) {
    load(R"({"nodes": [
        {"name": "Late", "components": [{"type": "HookRecorder", "enabled": false, "fields": {"tag": "late"}}]},
        {"name": "E", "components": [{"type": "EnablerProbe", "fields": {"target": "/Late"}}]}]})");
    take();
    driver.step(); // the probe enables "late" during the frame pass
    EXPECT_EQ(take(), (Journal{"late:activate"}));
    driver.step();
    // Start and the first frame hook come together in this step. The last one ran only the
    // activate hook, since the newcomer was not part of a pass already under way.
    EXPECT_EQ(take(), (Journal{"late:start", "late:frame"}));
}

TEST_F(Lifecycle, SettingErrorStopsTheHookAtTheUnboundReference) {
    // W has its first reference bound and its second empty, V the other way round. So W changes X
    // and then fails, while V fails before it reaches Y.
    load(R"({"nodes": [{"name": "X"}, {"name": "Y"},
             {"name": "W", "components": [{"type": "TwoWrites", "fields": {"first": "/X", "second": null}}]},
             {"name": "V", "components": [{"type": "TwoWrites", "fields": {"first": null, "second": "/Y"}}]}]})");
    driver.step();
    EXPECT_FALSE(node("/X").activeSelf()); // the write before the fault stands
    EXPECT_TRUE(node("/Y").activeSelf());  // the write after it never happens
}

TEST_F(Lifecycle, DestroyedNodesGoAtTheEndOfTheFrameWithTheirHooks) {
    load(
        R"({"nodes": [{"name": "A", "components": [{"type": "HookRecorder", "fields": {"tag": "a"}}],
             "children": [{"name": "B", "components": [{"type": "HookRecorder", "fields": {"tag": "b"}}]}]},
             {"name": "Keeper", "components": [{"type": "HookRecorder",
               "fields": {"tag": "k", "activateOnActivate": "/A/B"}}]}]})");
    driver.step();
    take();
    auto* keeper = node("/Keeper").getComponent<HookRecorder>();
    // This only marks the node. Its components still get the coming frame, and the removal follows
    // the frame pass.
    driver.scene().destroy(node("/A"));
    EXPECT_NE(driver.scene().findNode("/A"), nullptr); // still there until the frame ends
    driver.step();
    // The removal takes two passes, each with children first: the whole branch is deactivated
    // before any of it is destroyed, so a deactivate hook still finds the other components of the
    // branch in existence.
    EXPECT_EQ(take(), (Journal{"a:frame", "b:frame", "k:frame", "b:deactivate", "a:deactivate",
                               "b:destroy", "a:destroy"}));
    EXPECT_EQ(driver.scene().findNode("/A"), nullptr);
    EXPECT_FALSE(keeper->activateOnActivate.bound()); // the reference reads as empty
}

TEST_F(Lifecycle, TeardownRunsDestructionHooksButNotForNeverCreatedComponents) {
    load(
        R"({"nodes": [{"name": "A", "components": [{"type": "HookRecorder", "fields": {"tag": "a"}}]},
             {"name": "Off", "active": false, "components": [{"type": "HookRecorder", "fields": {"tag": "off"}}]}]})");
    take();
    driver.engine().unloadScene();
    // There is no start entry, as no step has run, and none at all for "off": its node was never
    // active, so it was never created and has nothing to undo.
    EXPECT_EQ(take(), (Journal{"a:deactivate", "a:destroy"}));
}

TEST_F(Lifecycle, ToggleReadsActiveInHierarchy) {
    load(
        R"({"nodes": [{"name": "P", "active": false, "children": [{"name": "C", "active": true}]}]})");
    // The toggle sets the own flag to the opposite of the state in the hierarchy, not to the
    // opposite of the flag itself.
    SceneNode& c = node("/P/C");
    EXPECT_FALSE(c.activeInHierarchy());
    c.toggleActive(); // not active in the hierarchy, so the own flag is set on
    EXPECT_TRUE(c.activeSelf());
    // The parent still keeps the node inactive, so the second toggle asks for "on" again and
    // changes nothing.
    c.toggleActive();
    EXPECT_TRUE(c.activeSelf());
    node("/P").setActive(true);
    // With the parent active, the node is active in the hierarchy too, and the toggle now turns it
    // off.
    c.toggleActive();
    EXPECT_FALSE(c.activeSelf());
}

TEST_F(Lifecycle, CloneOfTemplateLandsAtTheRootWithItsReferencesInside) {
    load(R"({"nodes": [],
             "templates": [{"name": "T", "scale": [2, 2, 2], "position": [5, 5, 5],
               "components": [{"type": "TwoWrites", "fields": {"first": "#T/Inner"}}],
               "children": [{"name": "Inner", "components": [{"type": "HookRecorder", "fields": {"tag": "in"}}]}]}]})");
    SceneNode* tmpl = driver.scene().findNode("#T");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_FALSE(tmpl->activeInHierarchy());
    EXPECT_TRUE(take().empty()); // a template never comes to life
    // The position passed here replaces the template's own (5, 5, 5), while the scale of 2 is
    // carried over.
    SceneNode& clone = driver.scene().instantiate(*tmpl, {1, 2, 3}, Quat::euler(0, 90, 0));
    EXPECT_EQ(take(), (Journal{"in:create", "in:activate"}));
    EXPECT_TRUE(clone.isClone());
    EXPECT_EQ(clone.worldPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(clone.localScale(), (Vec3{2, 2, 2}));
    auto* writes = clone.getComponent<TwoWrites>();
    // The reference was written as "#T/Inner", a path into the template, and has to lead to the
    // copy's own child. Otherwise a clone would act on the template. The start hook of TwoWrites,
    // with its unset second reference, does not run, because the test takes no step.
    EXPECT_EQ(writes->first.get(), &clone.child(0));
    // The clone is the one root; the template is not counted among them.
    EXPECT_EQ(driver.scene().roots().size(), 1u);
    EXPECT_EQ(tmpl->localPosition(), (Vec3{5, 5, 5})); // the template is untouched
}

} // namespace
} // namespace nh
