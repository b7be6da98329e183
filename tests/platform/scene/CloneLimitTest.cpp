#include "platform/backend/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nh {
namespace {

std::size_t linesContaining(const Log& log, std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
}

// Copies beyond the caps are refused with a setting error, which ends the hook that asked;
// the log says so once, and frames go on.
TEST(CloneLimit, CapsCopiesPerFrameAndInAllAndSaysSoOnce) {
    HeadlessDriver driver;
    ASSERT_TRUE(
        driver.load(R"({"templates": [{"name": "T", "children": [{"name": "C"}]}]})").empty());
    const SceneNode& source = *driver.scene().findNode("#T");
    auto copiesInFrame = [&] {
        std::size_t made = 0;
        try {
            for (;;) {
                driver.scene().instantiate(source, {}, Quat::identity());
                ++made;
            }
        } catch (const SettingError&) {
        }
        driver.step();
        return made;
    };
    EXPECT_EQ(copiesInFrame(), Scene::maxClonedNodesPerFrame / 2); // two nodes a copy
    std::size_t total = Scene::maxClonedNodesPerFrame / 2;
    while (total < Scene::maxClonedNodes / 2) {
        const std::size_t made = copiesInFrame();
        ASSERT_GT(made, 0u);
        total += made;
    }
    EXPECT_EQ(total, Scene::maxClonedNodes / 2);
    EXPECT_EQ(copiesInFrame(), 0u);
    EXPECT_EQ(linesContaining(driver.engine().log(), "too many copies of \"T\""), 1u);

    // Destroyed copies make room again.
    std::vector<SceneNode*> copies;
    for (const auto& root : driver.scene().roots()) {
        copies.push_back(root.get());
    }
    for (SceneNode* copy : copies) {
        driver.scene().destroy(*copy);
    }
    driver.step();
    EXPECT_EQ(copiesInFrame(), Scene::maxClonedNodesPerFrame / 2);
}

} // namespace
} // namespace nh
