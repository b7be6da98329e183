#include "platform/render/MeshRenderer.h"

namespace nh {

void MeshRenderer::visitFields(FieldVisitor& v) {
    v("mesh", mesh);
    Renderer::visitFields(v);
}

} // namespace nh
