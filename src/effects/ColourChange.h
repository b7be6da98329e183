#pragma once

#include "platform/render/Material.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Moves the two gradient colours of a shared material a step of the way toward their targets
// each frame: the fraction fadeSpeed × delta time (at most all) of the remaining distance.
// The colours are read back each frame, so several of these may drive one material.
class ColourChange final : public ScriptComponent {
public:
    Ref<Material> m_Material;
    float fadeSpeed = 1;
    Color BottomColor; // target of "_Color1"
    Color TopColor;    // target of "_Color2"

    void onFrame() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
