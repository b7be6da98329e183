/*
 * Draws sample meadow frames through the real window and OpenGL renderer, reads the pixels back
 * and judges them by averages, spreads and differences instead of stored pictures, so that small
 * driver differences do not matter. One window and renderer serve all tests, and the renderer
 * carries its last picture from one draw to the next. Where that matters, a test draws the
 * starting picture itself. Colours are on the 0 to 255 scale throughout.
 */
#include "platform/backend/sdl/ScreenshotWriter.h"
#include "platform/backend/sdl/Window.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/SampleFrames.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

#include <stb/stb_image.h>

namespace nh::sdl {
namespace {

namespace fs = std::filesystem;
using render::samples::TimeOfDay;

struct Region {
    float left, top, right, bottom; // Fractions of the image, from its top-left
};

// Fractions are cut down to whole pixels, and the right and bottom edges are left out. At 640 by
// 360 the region {0.6, 0, 1, 0.15} covers x 384 to 639 and y 0 to 53. A region without pixels
// gives black, as the divisor is at least 1.
glm::vec3 meanColour(const render::PixelImage& image, Region region) {
    const int x0 = static_cast<int>(region.left * static_cast<float>(image.width));
    const int x1 = static_cast<int>(region.right * static_cast<float>(image.width));
    const int y0 = static_cast<int>(region.top * static_cast<float>(image.height));
    const int y1 = static_cast<int>(region.bottom * static_cast<float>(image.height));
    glm::dvec3 sum(0.0);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p =
                &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
            sum += glm::dvec3(p[0], p[1], p[2]);
        }
    }
    return glm::vec3(sum / static_cast<double>(std::max(1, (x1 - x0) * (y1 - y0))));
}

// The weights add up to 1, so the brightness stays on the same scale as the colour channels.
float luma(glm::vec3 colour) {
    return glm::dot(colour, glm::vec3(0.299f, 0.587f, 0.114f));
}

// Takes the root of the mean square less the squared mean, in one pass. Half the pixels at 0 and
// half at 100 give 5000 - 2500, so a deviation of 50; a flat fill gives about 0. The image must
// have at least one pixel.
float standardDeviationOfLuma(const render::PixelImage& image) {
    double sum = 0.0;
    double squares = 0.0;
    const std::size_t count = image.rgba.size() / 4;
    for (std::size_t i = 0; i < count; ++i) {
        const double y = luma({image.rgba[i * 4], image.rgba[i * 4 + 1], image.rgba[i * 4 + 2]});
        sum += y;
        squares += y * y;
    }
    const double mean = sum / static_cast<double>(count);
    return static_cast<float>(std::sqrt(squares / static_cast<double>(count) - mean * mean));
}

// Covers the full width between two heights, by default the whole picture.
double meanGrey(const render::PixelImage& image, float top = 0.0f, float bottom = 1.0f) {
    return luma(meanColour(image, {0.0f, top, 1.0f, bottom}));
}

// One window and renderer for the whole suite, on the X server named by DISPLAY.
class DesktopFrameTest : public testing::Test {
protected:
    // Without a display no window is made, and SetUp() skips each test on finding it null.
    static void SetUpTestSuite() {
        if (std::getenv("DISPLAY") == nullptr) {
            return;
        }
        window = std::make_unique<Window>(WindowSettings{"NightHush", 640, 360, false, 60.0});
        renderer = std::make_unique<gl::Renderer>();
    }
    static void TearDownTestSuite() {
        // The renderer goes first, while the window it draws in still exists.
        renderer.reset();
        window.reset();
    }
    void SetUp() override {
        if (!window) {
            GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
        }
        window->pumpEvents();
    }

    static glm::ivec2 drawable() {
        const WindowMetrics metrics = window->metrics();
        return {metrics.widthPixels, metrics.heightPixels};
    }

    static render::PixelImage draw(TimeOfDay time, int raindrops, bool blackAndWhite = false,
                                   bool withMenu = false) {
        render::RenderFrame frame =
            render::samples::meadow(time, raindrops, glm::vec2(drawable()), withMenu);
        frame.blackAndWhite = blackAndWhite;
        renderer->draw(frame, drawable());
        // Read before present(), because the back buffer's content is undefined after a swap.
        render::PixelImage image = renderer->readFrame();
        window->present();
        return image;
    }

    // A meadow without rain or menu, for tests to alter before they draw it.
    static render::RenderFrame sample(TimeOfDay time) {
        return render::samples::meadow(time, 0, glm::vec2(drawable()), false);
    }
    static render::PixelImage draw(const render::RenderFrame& frame) {
        renderer->draw(frame, drawable());
        render::PixelImage image = renderer->readFrame();
        window->present();
        return image;
    }

    static inline std::unique_ptr<Window> window;
    static inline std::unique_ptr<gl::Renderer> renderer;
};

TEST_F(DesktopFrameTest, RunsOnTheRealX11DriverNotTheOffscreenFallback) {
    EXPECT_EQ(window->videoDriver(), "x11");
    EXPECT_TRUE(window->isVisible());
    // The size in pixels equals the size asked for, so later figures for 640 by 360 hold.
    EXPECT_EQ(drawable(), glm::ivec2(640, 360));
}

// The menu is on, so sky and ground are measured from x = 0.6 rightwards, clear of the panel area
// on the left. Decoding the saved file shows that it is a readable image of the full size.
TEST_F(DesktopFrameTest, CapturedMeadowHasSkyAboveGroundAndIsSavedAtFullSize) {
    const render::PixelImage image = draw(TimeOfDay::Day, 5000, false, true);
    const fs::path directory =
        fs::temp_directory_path() / ("nh-frame-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    const fs::path target = directory / ScreenshotWriter::defaultFileName;
    ASSERT_TRUE(ScreenshotWriter::write(target, image));
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* decoded = stbi_load(target.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 360);
    stbi_image_free(decoded);
    fs::remove_all(directory);

    const glm::vec3 sky = meanColour(image, {0.6f, 0.0f, 1.0f, 0.15f});
    const glm::vec3 ground = meanColour(image, {0.6f, 0.85f, 1.0f, 1.0f});
    EXPECT_GT(sky.b, sky.r + 20) << "a day sky is blue";
    EXPECT_GT(ground.g, ground.b) << "the meadow is green";
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(standardDeviationOfLuma(image), 12.0f) << "not a flat fill";
    // Compares two areas of equal size at the same height, one under the menu and one beside it,
    // so that sky and ground take the same share in both.
    const glm::vec3 menu = meanColour(image, {0.06f, 0.12f, 0.45f, 0.9f});
    EXPECT_LT(luma(menu), luma(meanColour(image, {0.55f, 0.12f, 0.95f, 0.9f})))
        << "the menu's translucent dark panel darkens what is behind it";
}

TEST_F(DesktopFrameTest, RainParticlesChangeThePicture) {
    const render::PixelImage dry = draw(TimeOfDay::Day, 0);
    const render::PixelImage wet = draw(TimeOfDay::Day, 5000);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < dry.rgba.size(); i += 4) {
        const int difference = std::abs(dry.rgba[i] - wet.rgba[i]) +
                               std::abs(dry.rgba[i + 1] - wet.rgba[i + 1]) +
                               std::abs(dry.rgba[i + 2] - wet.rgba[i + 2]);
        // The three channels' differences are added, so a pixel counts from a sum of 25, which
        // leaves out faint changes. Of 230400 pixels, more than 4608 must count.
        changed += difference > 24 ? 1 : 0;
    }
    EXPECT_GT(changed, dry.rgba.size() / 4 / 50) << "at least 2% of the pixels show rain";
}

TEST_F(DesktopFrameTest, BlackAndWhitePassLeavesNoColour) {
    const render::PixelImage image = draw(TimeOfDay::Dusk, 5000, true);
    // Grey means equal red, green and blue. The widest gap in the whole picture may be 1, which
    // leaves room for rounding; the deviation below makes sure a blank picture does not pass.
    int widestSpread = 0;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        const auto [low, high] = std::minmax({image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
        widestSpread = std::max(widestSpread, high - low);
    }
    EXPECT_LE(widestSpread, 1);
    EXPECT_GT(standardDeviationOfLuma(image), 8.0f);
}

TEST_F(DesktopFrameTest, NightIsFarDarkerThanDayButNotBlack) {
    const float day = luma(meanColour(draw(TimeOfDay::Day, 0), {0, 0, 1, 1}));
    const float night = luma(meanColour(draw(TimeOfDay::Night, 0), {0, 0, 1, 1}));
    EXPECT_LT(night, day * 0.5f);
    EXPECT_GT(night, 4.0f);
}

TEST_F(DesktopFrameTest, SceneChangeCrossFadesFromTheLastPictureWithoutGoingDark) {
    const double day = meanGrey(draw(sample(TimeOfDay::Day)));
    const double night = meanGrey(draw(sample(TimeOfDay::Night)));
    // With day and night more than 40 apart, the halfway value lies over 20 from either, so the
    // tolerances of 3 and 6 cannot mistake one stage for another.
    ASSERT_GT(day, night + 40);
    // Puts the day back as the last picture, which is where the cross-fade has to start.
    draw(sample(TimeOfDay::Day));
    render::RenderFrame next = sample(TimeOfDay::Night);
    const float start = next.time;
    next.crossFade = 1.0f;
    EXPECT_NEAR(meanGrey(draw(next)), day, 3.0) << "the change starts on the old picture";
    next.crossFade = 0.0f; // The scene lets go at once:
    // The blend follows the frame's own time, not the crossFade value, which is already 0. With
    // day at 120 and night at 30, the picture after 0.4 s must be near 75, and after 1 s near 30.
    next.time = start + 0.4f;
    EXPECT_NEAR(meanGrey(draw(next)), (day + night) / 2, 6.0) << "the blend still takes its time";
    next.time = start + 1.0f;
    EXPECT_NEAR(meanGrey(draw(next)), night, 3.0);
}

TEST_F(DesktopFrameTest, LightningLightsPartOfTheSkyAndAtMostDoublesIt) {
    render::RenderFrame frame = sample(TimeOfDay::Night);
    frame.sky.storm = 1.0f;
    frame.sky.cloudCover = 0.9f;
    frame.sky.flashDirection = glm::normalize(glm::vec3(-1.0f, 0.3f, -0.4f)); // Left of view
    const render::PixelImage calm = draw(frame);
    frame.sky.flash = 1.0f;
    const render::PixelImage flash = draw(frame);
    // Only the top quarter is measured here. A calm sky of 20 must rise above 22 but stay below
    // 38, while a whole picture of 20 must stay below 32. The added 2 keeps the limits usable for
    // very dark pictures.
    const double skyCalm = meanGrey(calm, 0.0f, 0.25f);
    const double skyFlash = meanGrey(flash, 0.0f, 0.25f);
    EXPECT_GT(skyFlash, skyCalm * 1.1);
    EXPECT_LT(skyFlash, skyCalm * 1.8 + 2.0);
    EXPECT_LT(meanGrey(flash), meanGrey(calm) * 1.5 + 2.0) << "no wash over the whole picture";
}

TEST_F(DesktopFrameTest, NightStaysDarkThroughTheWholePipeline) {
    render::RenderFrame frame = sample(TimeOfDay::Night);
    const double grey = meanGrey(draw(frame));
    EXPECT_GE(grey, 10.0);
    EXPECT_LE(grey, 60.0);
}

TEST_F(DesktopFrameTest, AWindowWiderThanTheGlCanAddressStillDrawsInBlackAndWhite) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // A texture as wide as this frame, 64 pixels over the limit, cannot be created, so the
    // renderer has to draw the scene at a smaller size, which sceneSize() shows.
    render::RenderFrame frame =
        render::samples::meadow(TimeOfDay::Day, 0, {largest + 64, 32}, true);
    frame.blackAndWhite = true;
    EXPECT_NO_THROW(renderer->draw(frame, {largest + 64, 32}));
    EXPECT_LE(renderer->sceneSize().x, largest);
    window->present();
    EXPECT_NO_THROW(draw(sample(TimeOfDay::Day))) << "and the next ordinary frame is fine";
}

TEST_F(DesktopFrameTest, RipplesLieFlatOnTheGround) {
    const render::RenderFrame plain = sample(TimeOfDay::Day);
    // A copy, so time, camera and light are the same and the added ring is what sets the two
    // pictures apart.
    render::RenderFrame rippled = plain;
    render::ParticleBatch ripples;
    ripples.look = render::ParticleLook::Ripple;
    render::Particle ring;
    ring.position = {0.0f, 0.05f, 2.5f};
    ring.size = 2.5f;
    ring.color = {1.0f, 1.0f, 1.0f, 1.0f};
    ring.life = 0.6f;
    ripples.particles.push_back(ring);
    rippled.particles.push_back(ripples);
    const render::PixelImage before = draw(plain);
    const render::PixelImage after = draw(rippled);
    // Starts inside out, so the first changed pixel sets both corners. If nothing changes, high
    // stays at -1 and the ASSERT below catches it.
    glm::ivec2 low(before.width, before.height), high(-1);
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            const auto i = static_cast<std::size_t>((y * before.width + x) * 4);
            // The red channel is enough, as the ring is white; changes of up to 12 are ignored.
            if (std::abs(before.rgba[i] - after.rgba[i]) > 12) {
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
        }
    }
    ASSERT_GE(high.x, 0) << "the ripple shows";
    const glm::ivec2 extent = high - low;
    EXPECT_GT(extent.x, 2 * extent.y)
        << "seen from above at a slant, a flat ring is a wide ellipse";
}

} // namespace
} // namespace nh::sdl
