#include "sound/MeditationSession.h"

#include "input/Key.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(MeditationSession);

void MeditationSession::visitFields(FieldVisitor& v) {
    v("MeditateButton", MeditateButton);
    v("MusicPlayerScript", MusicPlayerScript);
    v("Scenes", Scenes);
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
    if (keyInput(Key::B)) {
        return;
    }
    SceneNode* playing = playingScene();
    if (MeditateButton->activeInHierarchy()) {
        if (playing) {
            MeditateButton->setActive(false);
        } else if (!MusicPlayerScript->enabled()) {
            MeditateButton->setActive(false);
            if (SceneNode* before = lastScene_.get()) {
                before->setActive(true);
                playing = before;
            }
        }
    }
    if (!MeditateButton->activeInHierarchy() && MusicPlayerScript->enabled()) {
        MusicPlayerScript->setEnabled(false);
    }
    if (playing) {
        lastScene_ = playing;
    }
}

} // namespace nh
