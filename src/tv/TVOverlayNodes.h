#pragma once

#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneNode.h"

#include <array>

namespace nh {

// The TV menu overlay's nodes: 34 selection nodes, numbered from 1, and the background.
class TVOverlayNodes {
public:
    static constexpr std::size_t selectionCount = 34;

    std::array<Ref<SceneNode>, selectionCount> selections; // Selection1 … Selection34
    Ref<SceneNode> Background;

    // Selection1 … Selection34, then Background.
    void visitFields(FieldVisitor& v);
    // Set every node active (or inactive) in ascending number, the background last.
    void setAllActive(bool active) const;
    // As setAllActive(true), but from Selection2: the first node is left as it is.
    void activateAllButFirst() const;
};

} // namespace nh
