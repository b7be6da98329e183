#include "ambience/modes/EnableMixer.h"

#include "ambience/AmbienceRoster.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableMixer);

void EnableMixer::visitFields(FieldVisitor& v) {
    scenes.visitFields(v);
    v("MixerButton", MixerButton);
    v("Colour", Colour);
}

void EnableMixer::onFrame() {
    if (keyInput(selectKey)) {
        AmbienceRoster::specialSwitch(scenes, MixerButton, Colour, *this);
    }
}

} // namespace nh
