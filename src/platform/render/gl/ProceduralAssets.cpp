#include "platform/render/gl/ProceduralAssets.h"

#include "platform/render/gl/TextureFactory.h"

namespace nh::gl {
namespace {
constexpr int textureKindCount = static_cast<int>(render::TextureKind::Ripples) + 1;
constexpr int meshKindCount = static_cast<int>(render::MeshKind::TerrainPatch);
} // namespace

ProceduralAssets::ProceduralAssets() {
    for (int kind = 0; kind < textureKindCount; ++kind) {
        const auto textureKind = static_cast<render::TextureKind>(kind);
        textures_.push_back(std::make_unique<GlTexture>(TextureFactory::build(textureKind),
                                                        TextureFactory::tiles(textureKind)));
    }
    for (int kind = 0; kind < meshKindCount; ++kind) {
        meshes_.push_back(
            std::make_unique<GlMesh>(MeshFactory::build(static_cast<render::MeshKind>(kind))));
    }
}

const GlTexture& ProceduralAssets::texture(render::TextureKind kind) const {
    return *textures_.at(static_cast<std::size_t>(kind));
}

const GlMesh& ProceduralAssets::mesh(render::MeshKind kind, const render::TerrainShape& terrain) {
    if (kind != render::MeshKind::TerrainPatch) {
        return *meshes_.at(static_cast<std::size_t>(kind));
    }
    const TerrainKey key{terrain.resolution, terrain.heightAmplitude, terrain.seed};
    auto& slot = terrains_[key];
    if (!slot) {
        slot = std::make_unique<GlMesh>(MeshFactory::build(kind, terrain));
    }
    return *slot;
}

} // namespace nh::gl
