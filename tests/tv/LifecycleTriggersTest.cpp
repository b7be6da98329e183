/*
 * Checks components that act on another node when their own node is destroyed or activated. Each
 * test loads a scene with the targets switched off, destroys or activates the acting node, and
 * reads the targets' enabled or active flags. The state is also checked beforehand where the test
 * must show that ordinary frames change nothing.
 */
#include "effects/ImageEffectControllerTV.h"
#include "platform/render/SpriteRenderer.h"
#include "support/keys/KeysScene.h"
#include "time/ClockControllerTV.h"
#include "tv/UIControllerTVDeactivate.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

// Steps a frame after the destruction, so the checks that follow see its effects even if teardown
// waits for the frame.
void destroyAndStep(HeadlessDriver& driver, const std::string& path) {
    driver.scene().destroy(*driver.scene().findNode(path));
    driver.step();
}

// Both the node and a component of type T have to exist, since neither lookup is checked.
template <class T> bool enabledOn(HeadlessDriver& driver, const std::string& path) {
    return driver.scene().findNode(path)->getComponent<T>()->enabled();
}

// The three remote controls, disabled, and a node carrying TVScriptActive bound to them.
json remoteScene(json fields) {
    // The controls are stored disabled, so one found enabled later was switched on by the
    // component on "/Intro".
    return {{"nodes",
             json::array(
                 {node("ClockCtl", {json{{"type", "ClockControllerTV"}, {"enabled", false}}}),
                  node("ImageCtl", {json{{"type", "ImageEffectControllerTV"}, {"enabled", false}}}),
                  node("Closer", {json{{"type", "UIControllerTVDeactivate"}, {"enabled", false}}}),
                  node("Intro", {json{{"type", "TVScriptActive"}, {"fields", fields}}})})}};
}

TEST(TVScriptActive, EnablesTheThreeRemoteControlsWhenItsNodeGoes) {
    HeadlessDriver driver;
    load(driver,
         remoteScene({{"Clock", "/ClockCtl"}, {"Image", "/ImageCtl"}, {"Deactivate", "/Closer"}}));
    driver.step();
    EXPECT_FALSE(enabledOn<ClockControllerTV>(driver, "/ClockCtl"));
    destroyAndStep(driver, "/Intro");
    EXPECT_TRUE(enabledOn<ClockControllerTV>(driver, "/ClockCtl"));
    EXPECT_TRUE(enabledOn<ImageEffectControllerTV>(driver, "/ImageCtl"));
    EXPECT_TRUE(enabledOn<UIControllerTVDeactivate>(driver, "/Closer"));
}

TEST(TVScriptActive, StopsAtAnEmptyFieldOrANodeWithoutTheControl) {
    // The fields are handled in the order Clock, Image, Deactivate. Both a null and a node lacking
    // the image control ("/Closer" carries another type) end the work at Image: Clock is already
    // enabled by then, and Deactivate is not reached although its binding is good.
    for (json image : {json(nullptr), json("/Closer")}) {
        SCOPED_TRACE(image.dump());
        HeadlessDriver driver;
        load(driver,
             remoteScene({{"Clock", "/ClockCtl"}, {"Image", image}, {"Deactivate", "/Closer"}}));
        destroyAndStep(driver, "/Intro");
        EXPECT_TRUE(enabledOn<ClockControllerTV>(driver, "/ClockCtl"));
        EXPECT_FALSE(enabledOn<ImageEffectControllerTV>(driver, "/ImageCtl"));
        EXPECT_FALSE(enabledOn<UIControllerTVDeactivate>(driver, "/Closer"));
    }
}

TEST(TriggerActive, ActivatesItsObjectWhenItsNodeIsDestroyed) {
    HeadlessDriver driver;
    load(driver,
         {{"nodes", json::array({node("Target", {recorder("Target")}, false),
                                 node("Trigger", {json{{"type", "TriggerActive"},
                                                       {"fields", {{"Object", "/Target"}}}}})})}});
    driver.step();
    // A live trigger leaves its target hidden, so the change below comes from the destruction.
    EXPECT_FALSE(activeSelf(driver, "/Target"));
    destroyAndStep(driver, "/Trigger");
    EXPECT_TRUE(activeSelf(driver, "/Target"));
}

TEST(OnObjectActive, SwitchesTheSpriteOnAtEveryActivationOnly) {
    HeadlessDriver driver;
    load(
        driver,
        {{"nodes",
          json::array({node("Sprite", {json{{"type", "SpriteRenderer"}, {"enabled", false}}}),
                       node("Watcher",
                            {json{{"type", "OnObjectActive"}, {"fields", {{"Object", "/Sprite"}}}}},
                            false)})}});
    // The watcher is stored inactive, so this frame passes without its activation hook having run.
    driver.step();
    auto* sprite = driver.scene().findNode("/Sprite")->getComponent<SpriteRenderer>();
    EXPECT_FALSE(sprite->enabled()) << "nothing happens before the first activation";
    SceneNode* watcher = driver.scene().findNode("/Watcher");
    watcher->setActive(true);
    // Read with no step in between: the sprite is switched on during the activation itself.
    EXPECT_TRUE(sprite->enabled());
    // Switched off by hand, so that the second activation has something to change and a one-time
    // effect would be noticed.
    sprite->setEnabled(false);
    watcher->setActive(false);
    EXPECT_FALSE(sprite->enabled()) << "it never switches the sprite off";
    watcher->setActive(true);
    EXPECT_TRUE(sprite->enabled());
}

} // namespace
} // namespace nh
