/*
 * Chooses the path for a screenshot and writes the image there as a PNG. destination() only works
 * out the path; write() checks the pixels, encodes them in memory, makes the folder if needed and
 * passes the bytes to AtomicFile. Since encoding comes before any disk work, an image that fails
 * there leaves no folder or file behind.
 */
#include "platform/backend/sdl/ScreenshotWriter.h"

#include "platform/backend/desktop/AtomicFile.h"

#include <string_view>
#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace nh::sdl {
namespace {

// The encoder's output callback: context is the string passed to it, and appending works however
// many pieces the data comes in.
void appendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::string*>(context);
    bytes->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

bool fail(std::string* why, std::string reason) {
    // The reason is optional; a caller that passes null still gets the false result.
    if (why) {
        *why = std::move(reason);
    }
    return false;
}

} // namespace

std::filesystem::path
ScreenshotWriter::destination(const std::string& requested,
                              const std::optional<std::filesystem::path>& pictures) {
    const std::filesystem::path name(requested.empty() ? defaultFileName : requested);
    // "shots/a.png" or an absolute path is used as given, while a bare "a.png" goes into our
    // subfolder of the pictures folder, or stays relative to the working folder when there is
    // none.
    if (!pictures || name.has_parent_path()) {
        return name;
    }
    return *pictures / picturesSubfolder / name;
}

bool ScreenshotWriter::write(const std::filesystem::path& target, const render::PixelImage& image,
                             std::string* why) {
    // Four bytes a pixel, so 2x3 needs 24. The factors are widened first so the product does not
    // overflow int, and a shorter buffer would make the encoder read past its end.
    const auto expectedBytes =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.empty() || image.rgba.size() != expectedBytes) {
        return fail(why, "nothing was drawn to capture");
    }
    std::string png;
    if (stbi_write_png_to_func(appendBytes, &png, image.width, image.height, 4, image.rgba.data(),
                               image.width * 4) == 0) {
        return fail(why, "the picture could not be encoded");
    }
    // Our folder (and the pictures folder, if the desktop has not made it yet) is made here; a
    // missing working folder is a fault.
    if (target.parent_path().filename() == picturesSubfolder) {
        std::error_code error;
        // Missing parents are made too, and a folder that already exists is no error.
        std::filesystem::create_directories(target.parent_path(), error);
        if (error) {
            return fail(why,
                        "cannot create " + target.parent_path().string() + ": " + error.message());
        }
    }
    if (std::string fault = AtomicFile::write(target, png); !fault.empty()) {
        return fail(why, std::move(fault));
    }
    return true;
}

} // namespace nh::sdl
