#include "platform/ui/StaysShown.h"

#include "platform/scene/SceneNode.h"

namespace nh {

// The walk starts at the node itself and ends at the first mark or past the root.
bool StaysShown::covers(const SceneNode& node) {
    for (const SceneNode* at = &node; at; at = at->parent()) {
        if (at->getComponent<StaysShown>()) {
            return true;
        }
    }
    return false;
}

} // namespace nh
