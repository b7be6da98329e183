#include "platform/render/SpriteRenderer.h"

namespace nh {

void SpriteRenderer::visitFields(FieldVisitor& v) {
    v("sprite", sprite);
    v("color", color);
    v("screenSpace", screenSpace);
    Renderer::visitFields(v);
}

} // namespace nh
