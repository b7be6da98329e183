#pragma once

#include "platform/render/RenderImage.h"

#include <filesystem>

namespace nh::sdl {

// Writes a PNG so that the target is either its old self or the whole new image, never a
// torn file: the image goes to a temporary file beside the target, which is then renamed
// over it. A failed capture reports nothing to the user and leaves nothing behind.
class ScreenshotWriter {
public:
    static constexpr const char* defaultFileName = "Screenshot.png"; // In the working directory

    static bool write(const std::filesystem::path& target, const render::PixelImage& image);
};

} // namespace nh::sdl
