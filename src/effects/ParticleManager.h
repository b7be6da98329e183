#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/ScriptComponent.h"

#include <vector>

namespace nh {

// An effect browser: the children of its node are the effects; one is shown at a time and its
// name written into a label. GoForward and GoBackward step through them, wrapping at the ends.
class ParticleManager final : public ScriptComponent {
public:
    Ref<TextLabel> pText;
    bool disableObject = false;
    Ref<SceneNode> goToDisable;

    void GoForward();
    void GoBackward();

    void onStart() override;
    bool invoke(std::string_view method, std::span<const std::string> args) override;
    void visitFields(FieldVisitor& v) override;

private:
    // The entry, or a setting error when the list has none at i or it is gone.
    SceneNode& entry(int i) const;
    void showName() { pText->text = entry(pCurrent).name(); }

    int pLength = 0;
    int pCurrent = 0;
    int pTest = 0;
    std::vector<Ref<SceneNode>> particles;
};

} // namespace nh
