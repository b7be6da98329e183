/*
 * Forwards enabled-flag changes to the scene and finds the scene and engine through the owning
 * node, so scene() and engine() need an attached component.
 */
#include "platform/scene/Component.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneNode.h"

namespace nh {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without a node, or on a template, only the flag changes.
    if (node_ && !node_->isTemplate()) {
        node_->scene().reconcile(*this);
    }
}

Scene& Component::scene() const {
    return node_->scene();
}

Engine& Component::engine() const {
    return node_->scene().engine();
}

std::string_view Component::typeName() const {
    return ComponentRegistry::instance().nameOf(*this);
}

} // namespace nh
