#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Shows one node (a small "Menu" control) exactly while another (the home bar) is not on
// screen, so that after "Hide menu" or the credits a pointer always has a way back.
class ShowWhenHidden final : public ScriptComponent {
public:
    Ref<SceneNode> Watched;
    Ref<SceneNode> Shown;

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;
};

} // namespace nh
