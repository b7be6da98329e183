#pragma once

#include "platform/scene/ScriptComponent.h"

#include <vector>

namespace nh {

// Closes one node (the scene list) when any of a set of nodes (the larger menu panels, which
// take the same part of the screen) opens, so that a panel never covers the list or the list
// a panel. It compares the panels' flags with the last frame's, so it sees every opening
// whatever the order of the frame hooks.
class CloseOnOpen final : public ScriptComponent {
public:
    std::vector<Ref<SceneNode>> Panels;
    Ref<SceneNode> Close;

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;

private:
    std::vector<bool> open_;
};

} // namespace nh
