/*
 * Compares the node states of a frame with those saved at the end of the last handled one, which
 * tells which of two active nodes opened later. Corrections come first, then the scene memory,
 * then the saved flags, so that the flags record the corrected states.
 */
#include "sound/MeditationSession.h"

#include "input/Key.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(MeditationSession);

void MeditationSession::visitFields(FieldVisitor& v) {
    v("MeditateButton", MeditateButton);
    v("MusicPlayerScript", MusicPlayerScript);
    v("Scenes", Scenes);
    v("MixerButton", MixerButton);
}

SceneNode* MeditationSession::playingScene() const {
    for (const auto& slot : Scenes->children()) {
        if (slot->activeSelf()) {
            return slot.get();
        }
    }
    return nullptr;
}

void MeditationSession::onFrame() {
    // The saved flags stay untouched too, so the next frame still compares with the state before
    // the press.
    if (keyInput(Key::B)) {
        return;
    }
    SceneNode* playing = playingScene();
    const bool mixer = MixerButton->activeInHierarchy();
    if (MeditateButton->activeInHierarchy()) {
        // If both opened since the last handled frame, this test comes first and the mixer wins.
        if (mixer && !mixerWas_) {
            MeditateButton->setActive(false); // the mixer opened since: the session ends
        } else if (mixer && !sessionWas_) {
            MixerButton->setActive(false); // the session opened since: the mixer stops
        } else if (playing) {
            MeditateButton->setActive(false);
        } else if (!MusicPlayerScript->enabled()) {
            MeditateButton->setActive(false);
            if (SceneNode* before = lastScene_.get()) {
                before->setActive(true);
                playing = before;
            }
        }
    }
    // Asked again rather than remembered, since the branches above may just have closed the
    // session.
    if (!MeditateButton->activeInHierarchy() && MusicPlayerScript->enabled()) {
        MusicPlayerScript->setEnabled(false);
    }
    if (playing) {
        lastScene_ = playing;
    }
    sessionWas_ = MeditateButton->activeInHierarchy();
    mixerWas_ = MixerButton->activeInHierarchy();
}

} // namespace nh
