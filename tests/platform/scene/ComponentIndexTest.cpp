/*
 * Checks that the scene's component lists, asked for by one type, by several or by type name,
 * follow the scene's order and keep up with changes to it. Every test loads the same small scene
 * afresh, and lists are compared as strings of path and type, so a wrong order fails as surely as
 * a wrong member.
 */
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "support/HookRecorder.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using test::HookRecorder;

// A template, so that lists of different component types all fit. An entry reads like
// "/B/C:HookRecorder".
std::vector<std::string> paths(const auto& components) {
    std::vector<std::string> out;
    for (const auto* c : components) {
        out.push_back(c->node().path() + ":" + std::string(c->typeName()));
    }
    return out;
}

class ComponentIndexing : public testing::Test {
protected:
    void SetUp() override {
        HookRecorder::journal().clear();
        auto errors = driver.load(R"({
            "nodes": [
              {"name": "A", "components": [{"type": "Light"}, {"type": "HookRecorder"}]},
              {"name": "B", "components": [{"type": "Camera"}, {"type": "Light"}],
               "children": [{"name": "C", "components": [{"type": "HookRecorder"}]}]}],
            "templates": [{"name": "T", "components": [{"type": "Light"}, {"type": "Camera"}]}]})");
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    Scene& scene() { return driver.scene(); }
    HeadlessDriver driver;
};

// Each list holds its kinds in the scene's order; templates hold none of the scene's.
TEST_F(ComponentIndexing, ListsKeepTheScenesOrderPerTypeAndForSeveralTypes) {
    EXPECT_EQ(paths(scene().componentsOf<Light>()),
              (std::vector<std::string>{"/A:Light", "/B:Light"}));
    // B holds its Camera before its Light, so the Camera comes first although Light is named
    // first: the scene's order decides, not the order of the type arguments.
    EXPECT_EQ(paths(scene().componentsOf<Light, Camera>()),
              (std::vector<std::string>{"/A:Light", "/B:Camera", "/B:Light"}));
    EXPECT_EQ(paths(scene().componentsNamed("HookRecorder")),
              (std::vector<std::string>{"/A:HookRecorder", "/B/C:HookRecorder"}));
    EXPECT_TRUE(scene().componentsNamed("Nothing").empty());
}

// A list asked for before a change is made again after it: a copy's components join at the
// end, a destroyed node's leave (a stale list would hand out freed components).
TEST_F(ComponentIndexing, CopiesJoinAndDestroyedNodesLeaveEveryList) {
    ASSERT_EQ(scene().componentsOf<Camera>().size(), 1u);
    ASSERT_EQ((scene().componentsOf<Light, Camera>().size()), 3u);
    scene().instantiate(*scene().findNode("#T"), {}, Quat::identity());
    EXPECT_EQ(paths(scene().componentsOf<Camera>()),
              (std::vector<std::string>{"/B:Camera", "/T:Camera"}));
    // The copy brings one Light and one Camera to the 3 counted before.
    EXPECT_EQ((scene().componentsOf<Light, Camera>().size()), 5u);

    scene().destroy(*scene().findNode("/B"));
    driver.step();
    EXPECT_EQ(paths(scene().componentsOf<Camera>()), (std::vector<std::string>{"/T:Camera"}));
    EXPECT_EQ(paths(scene().componentsOf<Light, Camera>()),
              (std::vector<std::string>{"/A:Light", "/T:Light", "/T:Camera"}));
    // Destroying B takes its child C along, so of the two recorders only A's is left.
    EXPECT_EQ(paths(scene().componentsNamed("HookRecorder")),
              (std::vector<std::string>{"/A:HookRecorder"}));
}

} // namespace
} // namespace nh
