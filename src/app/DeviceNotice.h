#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Shows, for shownSeconds, what the device reports as failed (a store page that nothing could
// open), so that no request fails unseen.
class DeviceNotice final : public ScriptComponent {
public:
    static constexpr float shownSeconds = 6;

    Ref<SceneNode> Shown; // shown while a notice is on screen
    Ref<TextLabel> Text;

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;

private:
    float hideAt_ = 0;
};

} // namespace nh
