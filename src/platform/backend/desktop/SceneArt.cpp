/*
 * Keeps one PNG per scene slot in a folder and decides when a new one is due. The caller asks
 * wants() and passes the frame to save(), which shrinks and writes it; url() then finds the file.
 * The files outlast the run, while the set of slots with a clean picture starts empty each time.
 */
#include "platform/backend/desktop/SceneArt.h"

#include "platform/backend/sdl/ScreenshotWriter.h"

#include <algorithm>
#include <system_error>

namespace nh {

std::filesystem::path SceneArt::file(std::string_view slot) const {
    return folder_ / (std::string(slot) + ".png");
}

std::string SceneArt::url(std::string_view slot) const {
    std::error_code error;
    if (folder_.empty() || slot.empty() || !std::filesystem::exists(file(slot), error)) {
        return {};
    }
    return "file://" + file(slot).string();
}

// With the menu showing, a picture is wanted only if no file exists. With it hidden, one is wanted
// even over an existing file, until a clean one has been written in this run.
bool SceneArt::wants(std::string_view slot, double showingFor, bool menuHidden) const {
    if (folder_.empty() || slot.empty() || showingFor < settleSeconds || clean_.contains(slot)) {
        return false;
    }
    std::error_code error;
    return menuHidden || !std::filesystem::exists(file(slot), error);
}

void SceneArt::save(std::string_view slot, const render::PixelImage& frame, bool menuHidden) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // A picture that cannot be written is not worth a word: the controls show none.
    if (sdl::ScreenshotWriter::write(file(slot), shrink(frame, width)) && menuHidden) {
        clean_.emplace(slot);
    }
    // The file may now show the menu, so the slot counts as not clean and wants() will ask again
    // once the menu is hidden.
    if (!menuHidden) {
        clean_.erase(std::string(slot));
    }
}

render::PixelImage SceneArt::shrink(const render::PixelImage& frame, int targetWidth) {
    if (frame.empty() || frame.width <= targetWidth) {
        return frame;
    }
    render::PixelImage out;
    out.width = targetWidth;
    // A frame of 1920 by 1080 becomes 320 by 180. The floor of 1 keeps a very flat frame from
    // losing its only row: 1000 by 2 would round down to 0.
    out.height = std::max(1, frame.height * targetWidth / frame.width);
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    for (int y = 0; y < out.height; ++y) {
        const int y0 = y * frame.height / out.height, y1 = (y + 1) * frame.height / out.height;
        for (int x = 0; x < out.width; ++x) {
            // Each box ends where the next begins, so every source pixel is counted once. At a
            // width of 1000, the boxes are 3 or 4 pixels wide.
            const int x0 = x * frame.width / out.width, x1 = (x + 1) * frame.width / out.width;
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const auto* p = &frame.rgba[(static_cast<std::size_t>(sy) * frame.width +
                                                 static_cast<std::size_t>(sx)) *
                                                4];
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += p[c];
                    }
                }
            }
            const unsigned count = static_cast<unsigned>(std::max(1, (x1 - x0) * (y1 - y0)));
            auto* q = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
            for (int c = 0; c < 4; ++c) {
                q[c] = static_cast<std::uint8_t>(sum[c] / count);
            }
        }
    }
    return out;
}

} // namespace nh
