/*
 * Writes small one-colour images through ScreenshotWriter into a temporary folder and decodes the
 * PNG files again to check their size and colour. Several tests also count the folder's entries,
 * so that a leftover temporary file would show. Failed writes must return false and leave an
 * earlier picture readable. The last two tests cover how destination() chooses a path, which
 * folders write() creates, and what its error text mentions.
 */
#include "platform/backend/sdl/ScreenshotWriter.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <stb/stb_image.h>

namespace nh::sdl {
namespace {

namespace fs = std::filesystem;

// Appends four bytes per pixel, so rgba ends up width * height * 4 long. Only red varies, which
// lets a single byte tell the test images apart.
render::PixelImage solidImage(int width, int height, std::uint8_t red) {
    render::PixelImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        image.rgba.insert(image.rgba.end(), {red, 40, 200, 255});
    }
    return image;
}

// firstRed starts at -1, outside the 0 to 255 of a real byte, so a file that cannot be decoded
// never passes for a picture.
struct Decoded {
    int width = 0;
    int height = 0;
    int firstRed = -1;
};

Decoded decode(const fs::path& file) {
    Decoded decoded;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so pixels[0] is the red of the first
    // pixel.
    unsigned char* pixels = stbi_load(file.c_str(), &decoded.width, &decoded.height, &channels, 4);
    if (pixels) {
        decoded.firstRed = pixels[0];
        stbi_image_free(pixels);
    }
    return decoded;
}

class ScreenshotWriterTest : public test::TempFolder {
protected:
    // Counts what lies directly in the folder, subfolders as one entry each.
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
};

TEST_F(ScreenshotWriterTest, WritesAPngOfTheImage) {
    const fs::path target = folder / ScreenshotWriter::defaultFileName;
    ASSERT_TRUE(ScreenshotWriter::write(target, solidImage(64, 32, 90)));
    const Decoded decoded = decode(target);
    EXPECT_EQ(decoded.width, 64);
    EXPECT_EQ(decoded.height, 32);
    EXPECT_EQ(decoded.firstRed, 90);
    EXPECT_EQ(entries(), 1u) << "no temporary file is left beside it";
}

TEST_F(ScreenshotWriterTest, ASecondCaptureReplacesTheFirstWhole) {
    const fs::path target = folder / "Screenshot.png";
    ASSERT_TRUE(ScreenshotWriter::write(target, solidImage(300, 200, 10)));
    // Size and colour both differ from the first picture, so either one shows which capture the
    // file holds.
    ASSERT_TRUE(ScreenshotWriter::write(target, solidImage(8, 4, 250)));
    const Decoded decoded = decode(target);
    EXPECT_EQ(decoded.width, 8);
    EXPECT_EQ(decoded.height, 4);
    EXPECT_EQ(decoded.firstRed, 250);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ScreenshotWriterTest, AFolderThatCannotBeWrittenGivesFalseAndNoFile) {
    // A regular file where a folder should be: fails for every user, root included.
    const fs::path notAFolder = folder / "plain-file";
    std::ofstream(notAFolder) << "x";
    EXPECT_FALSE(ScreenshotWriter::write(notAFolder / "Screenshot.png", solidImage(4, 4, 1)));
    EXPECT_FALSE(
        ScreenshotWriter::write(folder / "missing" / "Screenshot.png", solidImage(4, 4, 1)));
    // The one entry is plain-file itself.
    EXPECT_EQ(entries(), 1u);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(ScreenshotWriterTest, AFailedCaptureLeavesTheEarlierScreenshotIntact) {
    const fs::path target = folder / "Screenshot.png";
    ASSERT_TRUE(ScreenshotWriter::write(target, solidImage(16, 16, 77)));
    render::PixelImage truncated = solidImage(16, 16, 3);
    // The image still claims 16 x 16, which needs 1024 bytes, but holds 10.
    truncated.rgba.resize(10);
    EXPECT_FALSE(ScreenshotWriter::write(target, truncated));
    EXPECT_FALSE(ScreenshotWriter::write(target, render::PixelImage{}));
    EXPECT_EQ(decode(target).firstRed, 77);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ScreenshotWriterTest, AScreenshotGoesToThePicturesFolderWhenThereIsOne) {
    const std::optional<fs::path> pictures = fs::path("/home/ann/Pictures");
    // A bare name goes into a NightHush folder under Pictures. A name that already has a folder is
    // kept as it is, and an empty one becomes Screenshot.png.
    EXPECT_EQ(ScreenshotWriter::destination("Screenshot.png", pictures),
              "/home/ann/Pictures/NightHush/Screenshot.png");
    EXPECT_EQ(ScreenshotWriter::destination("Screenshot.png", std::nullopt), "Screenshot.png");
    EXPECT_EQ(ScreenshotWriter::destination("shots/a.png", pictures), "shots/a.png");
    EXPECT_EQ(ScreenshotWriter::destination("", std::nullopt), "Screenshot.png");
}

TEST_F(ScreenshotWriterTest, ItsOwnFolderIsMadeAndAFailureSaysWhy) {
    const fs::path target = ScreenshotWriter::destination("Screenshot.png", folder / "Pictures");
    std::string why;
    // Neither Pictures nor NightHush exists yet, so write() has to create both.
    ASSERT_TRUE(ScreenshotWriter::write(target, solidImage(4, 4, 9), &why)) << why;
    EXPECT_EQ(decode(folder / "Pictures" / "NightHush" / "Screenshot.png").firstRed, 9);

    fs::remove_all(folder / "Pictures");
    std::ofstream(folder / "Pictures") << "a file where the folder should be";
    EXPECT_FALSE(ScreenshotWriter::write(target, solidImage(4, 4, 9), &why));
    EXPECT_NE(why.find("Pictures"), std::string::npos) << why;
    // Unlike the NightHush folder above, a missing folder named by the caller is not created.
    EXPECT_FALSE(ScreenshotWriter::write(folder / "missing" / "x.png", solidImage(4, 4, 9), &why));
    EXPECT_NE(why.find("No such file"), std::string::npos) << why;
    EXPECT_FALSE(ScreenshotWriter::write(target, render::PixelImage{}, &why));
    EXPECT_FALSE(why.empty());
}

} // namespace
} // namespace nh::sdl
