/*
 * Exposes the mesh name, limited to known meshes, ahead of the base renderer's fields.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/AssetNames.h"

namespace nh {

void MeshRenderer::visitFields(FieldVisitor& v) {
    v("mesh", mesh, FieldLimits::oneOf(AssetNames::meshes));
    Renderer::visitFields(v);
}

} // namespace nh
