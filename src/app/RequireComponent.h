#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/SceneNode.h"

namespace nh {

// The component of class T on a referenced node. An unbound reference, or a node without
// such a component, is a setting error: the hook stops here.
template <class T> T& requireComponent(const Ref<SceneNode>& node) {
    T* component = node->getComponent<T>();
    if (!component) {
        settingError();
    }
    return *component;
}

} // namespace nh
