#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace nh {

// Something drawn: its enabled flag shows or hides it. It draws with a shared material (held by
// reference, shared by every renderer that uses it) until its own material is first asked for;
// from then on it draws with that private copy.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    // The private copy, made from the shared material at first access.
    Material& material();
    Material* sharedMaterial() const { return sharedMaterial_.get(); }
    void setSharedMaterial(Material* m) { sharedMaterial_ = m; }
    // What is drawn: the own material once made, else the shared one (may be null).
    const Material* drawnMaterial() const;
    bool hasOwnMaterial() const { return ownMaterial_ != nullptr; }

    void visitFields(FieldVisitor& v) override;

private:
    Ref<Material> sharedMaterial_;
    std::unique_ptr<Material> ownMaterial_;
};

} // namespace nh
