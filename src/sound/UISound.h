#pragma once

#include "platform/scene/ScriptComponent.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"

namespace nh {

// Plays an interface sound once each time its node is shown. The first activation comes
// before the start hook, while the source is not yet known, so the first sound is played by
// the start hook and every later one by the activation hook.
class UISound final : public ScriptComponent {
public:
    static constexpr float volumeScale = 1;

    Ref<AudioClip> Sound;

    void onStart() override;
    void onActivate() override;
    void visitFields(FieldVisitor& v) override;

private:
    void playSound();

    Ref<AudioSource> audioSource;
};

} // namespace nh
