#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlTexture.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace nh::gl {

// The GPU copies of every procedural texture, made once, and of every mesh, made on first
// use (terrain patches once per shape) and kept.
class ProceduralAssets {
public:
    ProceduralAssets();

    const GlTexture& texture(render::TextureKind kind) const;
    const GlMesh& mesh(render::MeshKind kind, const render::TerrainShape& terrain);

private:
    using TerrainKey = std::tuple<int, float, std::uint32_t>;
    std::vector<std::unique_ptr<GlTexture>> textures_;           // Indexed by TextureKind
    std::map<render::MeshKind, std::unique_ptr<GlMesh>> meshes_; // Terrain excluded
    std::map<TerrainKey, std::unique_ptr<GlMesh>> terrains_;
};

} // namespace nh::gl
