#pragma once

#include "input/Key.h"
#include "platform/postfx/PostProcessFilter.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Toggles the black-and-white filter on the remote's Down arrow; sepia is left alone.
class ImageEffectControllerTV final : public ScriptComponent {
public:
    static constexpr KeyCode blackWhiteKey = Key::DownArrow;

    Ref<SceneNode> BlackWhite; // kept for the scene; never read
    Ref<PostProcessFilter> PostProcessScript;

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;
};

} // namespace nh
