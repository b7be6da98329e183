#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Fades the whole output (scenes, mixer, music) to silence over fadeSeconds from the moment it
// becomes active, on the equal-loudness curve of OutputFade. When its node goes inactive or is
// destroyed (the timer cancelled, or its run over), it lets go and the level glides back; after
// a completed fade only once silentSeconds have passed, so that the sounds switched off at the
// timer's end have faded away unheard. Each activation is one fade: letting go switches its
// own node off.
class OutputFader final : public ScriptComponent {
public:
    float fadeSeconds = 60;
    float silentSeconds = 4;

    void visitFields(FieldVisitor& v) override;
    void onActivate() override;
    void onFrame() override;
    void onDeactivate() override;
    void onDestroy() override;

private:
    void hold();
    void release();

    float startTime_ = 0;
};

} // namespace nh
