/*
 * Compile-time tables of the names a scene file may use for meshes, shaders, surface textures and
 * particle looks. Mesh names are paired with the kind the renderer draws, and the plain name list
 * is derived from those pairs; the other three tables hold names alone. Each table is a separate
 * set: "leaf" is a mesh, a texture and a particle look, while "none" exists only among the
 * textures.
 */
#pragma once

#include "platform/render/RenderFrame.h"

#include <array>
#include <string_view>
#include <utility>

namespace nh {

// The procedural assets the renderer draws, by the names scene files use; anything else is a
// mistake in the file, refused when it is read.
struct AssetNames {
    // Meshes: the primitives and the modelled subjects, each with what the renderer draws.
    static constexpr std::pair<std::string_view, render::MeshKind> meshKinds[] = {
        {"plane", render::MeshKind::Plane},
        {"cube", render::MeshKind::Cube},
        {"sphere", render::MeshKind::Sphere},
        {"cylinder", render::MeshKind::Cylinder},
        {"cone", render::MeshKind::Cone},
        {"quad", render::MeshKind::Quad},
        {"terrain", render::MeshKind::TerrainPatch},
        {"pine", render::MeshKind::Pine},
        {"crown", render::MeshKind::Crown},
        {"rock", render::MeshKind::Rock},
        {"grass", render::MeshKind::Grass},
        {"windgrass", render::MeshKind::WindGrass},
        {"leaf", render::MeshKind::Leaf},
        {"frond", render::MeshKind::Frond},
        {"vine", render::MeshKind::Vine},
        {"lilypad", render::MeshKind::LilyPad},
        {"mound", render::MeshKind::Mound},
        {"ridge", render::MeshKind::Ridge},
        {"cloud", render::MeshKind::Cloud},
        {"bird", render::MeshKind::Bird},
        {"wing", render::MeshKind::Wing},
        {"whale", render::MeshKind::Whale},
        {"frog", render::MeshKind::Frog},
        {"prism", render::MeshKind::Prism},
        {"torus", render::MeshKind::Torus},
        {"propeller", render::MeshKind::Propeller},
        {"flame", render::MeshKind::Flame},
        {"tiles", render::MeshKind::Tiles},
        {"porthole", render::MeshKind::Porthole},
        {"whalebelly", render::MeshKind::WhaleBelly},
        {"jetwing", render::MeshKind::JetWing},
        {"heart", render::MeshKind::Heart},
        {"fish", render::MeshKind::Fish},
        {"fanguard", render::MeshKind::FanGuard},
        {"fanblades", render::MeshKind::FanBlades},
        {"steeringwheel", render::MeshKind::SteeringWheel},
    };
    // The names alone, built from meshKinds at compile time so that the two cannot drift apart: a
    // new mesh is added only there. Positions agree, so meshes[1] is "cube" and
    // meshKinds[1].second is its kind, Cube. This must stay below meshKinds, which has to be
    // declared before an initializer in the class can use it.
    static constexpr auto meshes = [] {
        std::array<std::string_view, std::size(meshKinds)> names{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            names[i] = meshKinds[i].first;
        }
        return names;
    }();
    // The array sizes here and below are written out by hand and must change with the lists: one
    // name too many does not compile, but one too few compiles and leaves an empty name at the
    // end.
    static constexpr std::array<std::string_view, 6> shaders{"lit",      "unlit",  "water",
                                                             "gradient", "sprite", "crossfade"};
    // Surface and sprite textures.
    static constexpr std::array<std::string_view, 9> textures{
        "none", "disc", "softdisc", "streak", "flake", "leaf", "ring", "noise", "ripples"};
    // Particle looks.
    static constexpr std::array<std::string_view, 13> particleTextures{
        "disc", "dust",  "streak", "rain", "flake",   "snow",  "hail",
        "leaf", "spark", "bubble", "ring", "firefly", "ripple"};
};

} // namespace nh
