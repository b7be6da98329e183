/*
 * Resolves which material is drawn, copying the shared one on the first request to change it.
 */
#include "platform/render/Renderer.h"

namespace nh {

// The private material is cloned, so the two renderers can be edited independently.
Renderer::Renderer(const Renderer& other)
    : Component(other), sharedMaterial_(other.sharedMaterial_),
      ownMaterial_(other.ownMaterial_ ? std::make_unique<Material>(*other.ownMaterial_) : nullptr) {
}

Material& Renderer::material() {
    // Once this copy exists, a new shared material no longer alters what is drawn.
    if (!ownMaterial_) {
        ownMaterial_ = sharedMaterial_.get() ? std::make_unique<Material>(*sharedMaterial_)
                                             : std::make_unique<Material>("", "lit");
    }
    return *ownMaterial_;
}

const Material* Renderer::drawnMaterial() const {
    return ownMaterial_ ? ownMaterial_.get() : sharedMaterial_.get();
}

void Renderer::visitFields(FieldVisitor& v) {
    v("material", sharedMaterial_);
}

} // namespace nh
