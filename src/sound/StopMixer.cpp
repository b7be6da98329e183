/*
 * Writes both nodes off without reading their state, so a repeated press never switches them back
 * on.
 */
#include "sound/StopMixer.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(StopMixer);

void StopMixer::visitFields(FieldVisitor& v) {
    v("MixerButton", MixerButton);
    v("Mixer", Mixer);
}

void StopMixer::onFrame() {
    if (keyInput(stopKey)) {
        MixerButton->setActive(false);
        Mixer->setActive(false);
    }
}

} // namespace nh
