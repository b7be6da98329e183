#pragma once

#include "platform/render/RenderImage.h"

#include <filesystem>
#include <optional>
#include <string>

namespace nh::sdl {

// Writes a PNG so that the target is either its old self or the whole new image, never a
// torn file (see AtomicFile). A failed capture leaves nothing behind and says why.
class ScreenshotWriter {
public:
    static constexpr const char* defaultFileName = "Screenshot.png";
    static constexpr const char* picturesSubfolder = "NightHush";

    // Where a requested file name goes: a bare name into the NightHush folder of the user's
    // pictures folder when there is one, else the working folder; a path stays as it is.
    static std::filesystem::path destination(const std::string& requested,
                                             const std::optional<std::filesystem::path>& pictures);

    // Creates the destination's NightHush folder when needed. `why` (if given) receives the
    // reason of a failure.
    static bool write(const std::filesystem::path& target, const render::PixelImage& image,
                      std::string* why = nullptr);
};

} // namespace nh::sdl
