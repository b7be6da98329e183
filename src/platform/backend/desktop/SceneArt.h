#pragma once

#include "platform/render/RenderImage.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace nh {

// Small pictures of the scenes for the media controls, kept in the user's cache folder and
// taken from the window itself: a first one once a scene has shown for a few seconds, and a
// clean one (the menu faded away) the first time that happens in a run.
class SceneArt {
public:
    static constexpr double settleSeconds = 3; // the scene change's fade is over
    static constexpr int width = 320;

    explicit SceneArt(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // "file://…" when there is a picture of the scene; empty otherwise.
    std::string url(std::string_view slot) const;
    bool wants(std::string_view slot, double showingFor, bool menuHidden) const;
    void save(std::string_view slot, const render::PixelImage& frame, bool menuHidden);

    // The frame made `width` pixels wide, each pixel the average of the box it covers.
    static render::PixelImage shrink(const render::PixelImage& frame, int width);

private:
    std::filesystem::path file(std::string_view slot) const;

    std::filesystem::path folder_; // empty: no pictures
    std::set<std::string, std::less<>> clean_;
};

} // namespace nh
