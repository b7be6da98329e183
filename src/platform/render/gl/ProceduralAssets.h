#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlTexture.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace nh::gl {

// The GPU copies of every procedural texture and primitive, made once; terrain patches are
// made on first use of each shape and kept.
class ProceduralAssets {
public:
    ProceduralAssets();

    const GlTexture& texture(render::TextureKind kind) const;
    const GlMesh& mesh(render::MeshKind kind, const render::TerrainShape& terrain);

private:
    using TerrainKey = std::tuple<int, float, std::uint32_t>;
    std::vector<std::unique_ptr<GlTexture>> textures_; // Indexed by TextureKind
    std::vector<std::unique_ptr<GlMesh>> meshes_;      // Indexed by MeshKind, terrain excluded
    std::map<TerrainKey, std::unique_ptr<GlMesh>> terrains_;
};

} // namespace nh::gl
