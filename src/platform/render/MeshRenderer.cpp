#include "platform/render/MeshRenderer.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::visitFields(FieldVisitor& v) {
    v("mesh", mesh);
    Renderer::visitFields(v);
}

} // namespace nh
