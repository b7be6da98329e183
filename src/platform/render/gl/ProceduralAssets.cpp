/*
 * Builds every texture up front and each mesh when it is first asked for. The references handed
 * out stay valid as long as this object, since the maps hold the meshes by pointer.
 */
#include "platform/render/gl/ProceduralAssets.h"

#include "platform/render/gl/TextureFactory.h"

namespace nh::gl {
namespace {
// Counts on Ripples being the last kind: one added after it would get no texture, and texture()
// would throw std::out_of_range.
constexpr int textureKindCount = static_cast<int>(render::TextureKind::Ripples) + 1;
} // namespace

ProceduralAssets::ProceduralAssets() {
    for (int kind = 0; kind < textureKindCount; ++kind) {
        const auto textureKind = static_cast<render::TextureKind>(kind);
        textures_.push_back(std::make_unique<GlTexture>(TextureFactory::build(textureKind),
                                                        TextureFactory::tiles(textureKind)));
    }
}

const GlTexture& ProceduralAssets::texture(render::TextureKind kind) const {
    return *textures_.at(static_cast<std::size_t>(kind));
}

const GlMesh& ProceduralAssets::mesh(render::MeshKind kind, const render::TerrainShape& terrain) {
    if (kind != render::MeshKind::TerrainPatch) {
        auto& made = meshes_[kind];
        if (!made) {
            made = std::make_unique<GlMesh>(MeshFactory::build(kind));
        }
        return *made;
    }
    // The amplitude is compared exactly, so even a slight change makes another patch.
    const TerrainKey key{terrain.resolution, terrain.heightAmplitude, terrain.seed};
    auto& slot = terrains_[key];
    if (!slot) {
        slot = std::make_unique<GlMesh>(MeshFactory::build(kind, terrain));
    }
    return *slot;
}

} // namespace nh::gl
