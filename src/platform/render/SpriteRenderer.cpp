/*
 * Exposes the sprite's texture name, limited to known textures, its tint and placement, then the
 * base fields.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/AssetNames.h"

namespace nh {

void SpriteRenderer::visitFields(FieldVisitor& v) {
    v("sprite", sprite, FieldLimits::oneOf(AssetNames::textures));
    v("color", color);
    v("screenSpace", screenSpace);
    Renderer::visitFields(v);
}

} // namespace nh
