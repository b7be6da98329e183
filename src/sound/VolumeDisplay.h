#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Shows the master volume ("Volume 60 %") for shownSeconds each time it changes, whichever key,
// button or component changed it: a press is never unseen. "Sound paused" stays for as long as
// the pause lasts, so that silence is never left unexplained.
class VolumeDisplay final : public ScriptComponent {
public:
    static constexpr float shownSeconds = 2;

    Ref<SceneNode> Level; // shown while the level is on screen
    Ref<TextLabel> Text;

    void visitFields(FieldVisitor& v) override;
    void onStart() override;
    void onFrame() override;

private:
    float volume_ = 1;
    bool paused_ = false;
    float hideAt_ = 0;
};

} // namespace nh
