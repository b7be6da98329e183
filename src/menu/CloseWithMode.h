#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Closes a mode's menu panel (its words: "B again ends the session") when the mode itself ends
// by another way than the panel's key: Home and the sleep timer close the mode but leave the
// panel, which would then speak of a mode that no longer runs, and the next press of the
// mode's key would close the panel while it opens the mode.
class CloseWithMode final : public ScriptComponent {
public:
    Ref<SceneNode> Mode;  // the mode's node (the meditation guide, the mixer's layers)
    Ref<SceneNode> Panel; // its panel in the menu

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;

private:
    bool modeWas_ = false;
};

} // namespace nh
