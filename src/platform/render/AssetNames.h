#pragma once

#include <array>
#include <string_view>

namespace nh {

// The procedural assets the renderer draws, by the names scene files use; anything else is a
// mistake in the file, refused when it is read.
struct AssetNames {
    static constexpr std::array<std::string_view, 7> meshes{"plane", "cube", "sphere", "cylinder",
                                                            "cone",  "quad", "terrain"};
    static constexpr std::array<std::string_view, 5> shaders{"lit", "unlit", "water", "gradient",
                                                             "sprite"};
    // Surface and sprite textures.
    static constexpr std::array<std::string_view, 9> textures{
        "none", "disc", "softdisc", "streak", "flake", "leaf", "ring", "noise", "ripples"};
    // Particle looks.
    static constexpr std::array<std::string_view, 12> particleTextures{
        "disc", "dust", "streak", "rain",   "flake", "snow",
        "hail", "leaf", "spark",  "bubble", "ring",  "firefly"};
};

} // namespace nh
