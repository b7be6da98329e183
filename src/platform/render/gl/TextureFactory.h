#pragma once

#include "platform/render/RenderImage.h"
#include "platform/render/RenderMaterial.h"

namespace nh::gl {

// Pixels of the procedural textures. Shapes are white with their form in alpha, so a
// material's or particle's colour tints them; Noise and Ripples are opaque grey and tile.
class TextureFactory {
public:
    static render::PixelImage build(render::TextureKind kind);
    // Tileable textures repeat; shapes are clamped, their edges being fully transparent.
    static bool tiles(render::TextureKind kind) {
        return kind == render::TextureKind::Noise || kind == render::TextureKind::Ripples ||
               kind == render::TextureKind::None;
    }

private:
    using Shader = float (*)(float x, float y); // x, y in -1..1; returns 0..1
    static render::PixelImage shape(int size, Shader alpha);
    static render::PixelImage tileable(int size, float (*value)(float u, float v));
};

} // namespace nh::gl
