/*
 * Both hooks end in the same one-shot play, and the source reference decides whether the
 * activation hook sounds.
 */
#include "sound/UISound.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(UISound);

void UISound::visitFields(FieldVisitor& v) {
    v("Sound", Sound);
    v("audioSource", audioSource);
}

void UISound::onStart() {
    // Must precede the play, which goes through this reference.
    audioSource = node().getComponent<AudioSource>();
    playSound();
}

void UISound::onActivate() {
    if (audioSource.get()) {
        playSound();
    }
}

void UISound::playSound() {
    audioSource->playOneShot(Sound.get(), volumeScale);
}

} // namespace nh
