#include "platform/render/SpriteRenderer.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::visitFields(FieldVisitor& v) {
    v("sprite", sprite);
    v("color", color);
    v("screenSpace", screenSpace);
    Renderer::visitFields(v);
}

} // namespace nh
