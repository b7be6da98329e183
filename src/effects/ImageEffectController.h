#pragma once

#include "input/Key.h"
#include "platform/postfx/PostProcessFilter.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Switches the two colour filters: F9 toggles the sepia node and switches the black-and-white
// filter off; F10 switches sepia off and toggles the black-and-white filter.
class ImageEffectController final : public ScriptComponent {
public:
    static constexpr KeyCode sepiaKey = Key::F9;
    static constexpr KeyCode blackWhiteKey = Key::F10;

    Ref<SceneNode> Sepia;
    Ref<SceneNode> BlackWhite; // carries the filter that F9 switches off
    Ref<PostProcessFilter> PostProcessScript;

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;
};

} // namespace nh
