#include "platform/render/gl/TextCache.h"
#include "platform/render/gl/WindowedTest.h"

#include <gtest/gtest.h>

namespace nh::gl {
namespace {

class TextCacheTest : public WindowedTest<64, 64> {};

// The labels share one font, sized for each as it is rendered: a label keeps its own size
// whatever size was rendered before it, and one asked for again is the one kept.
TEST_F(TextCacheTest, EachLabelHasTheSizeAskedForWhateverCameBefore) {
    TextCache text(NH_FONT_PATH);
    const TextCache::Label* small = text.find("Weather", 16);
    ASSERT_NE(small, nullptr) << "no font at " << NH_FONT_PATH;
    const glm::vec2 smallSize = small->size;
    const TextCache::Label* large = text.find("Weather", 48);
    ASSERT_NE(large, nullptr);
    EXPECT_NEAR(large->size.y, 3 * smallSize.y, 0.2f * smallSize.y);
    EXPECT_GT(large->size.x, 2.5f * smallSize.x);

    // A new label at the first size after the larger one, and the first label again.
    const TextCache::Label* other = text.find("Nature", 16);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->size.y, smallSize.y);
    EXPECT_EQ(text.find("Weather", 16), small);
    EXPECT_EQ(text.size(), 3u);
    EXPECT_EQ(text.find("", 16), nullptr);
}

TEST_F(TextCacheTest, AFontThatCannotBeOpenedDrawsNothing) {
    TextCache text("/nonexistent/font.ttf");
    EXPECT_EQ(text.find("Weather", 16), nullptr);
    EXPECT_EQ(text.find("Weather", 24), nullptr);
}

} // namespace
} // namespace nh::gl
