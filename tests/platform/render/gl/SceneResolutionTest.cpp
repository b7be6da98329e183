#include "platform/render/gl/SceneResolution.h"

#include <gtest/gtest.h>

namespace nh::gl {
namespace {

struct SizeCase {
    glm::ivec2 window;
    int largestSide;
    glm::ivec2 scene;
    int budget = SceneResolution::maxPixels;
};

TEST(SceneResolution, CapsThePixelCountKeepsTheAspectAndStaysWithinTheGlLimit) {
    const SizeCase cases[] = {
        {{1280, 720}, 16384, {1280, 720}},  // at the cap: drawn 1:1
        {{800, 600}, 16384, {800, 600}},    // smaller windows are never enlarged
        {{1920, 1080}, 16384, {1280, 720}}, // larger ones scale down to the cap
        {{3840, 2160}, 16384, {1280, 720}},
        {{2560, 1080}, 16384, {1478, 623}}, // wide: same pixel count, same shape
        {{40000, 400}, 8192, {8192, 81}},   // wider than the GL can allocate
        {{0, -5}, 16384, {1, 1}},           // a minimised window still gets an image
        // Once the menu has faded, whatever the window's size
        {{1280, 720}, 16384, {512, 288}, SceneResolution::restfulPixels},
        {{1920, 1080}, 16384, {512, 288}, SceneResolution::restfulPixels},
        {{3840, 2160}, 16384, {512, 288}, SceneResolution::restfulPixels},
        {{1366, 768}, 16384, {512, 287}, SceneResolution::restfulPixels},
        {{600, 400}, 16384, {470, 313}, SceneResolution::restfulPixels},
    };
    for (const SizeCase& c : cases) {
        const glm::ivec2 scene = SceneResolution::forWindow(c.window, c.largestSide, c.budget);
        EXPECT_EQ(scene, c.scene) << c.window.x << " x " << c.window.y;
        EXPECT_LE(scene.x * scene.y, c.budget);
        EXPECT_LE(std::max(scene.x, scene.y), c.largestSide);
    }
}

} // namespace
} // namespace nh::gl
