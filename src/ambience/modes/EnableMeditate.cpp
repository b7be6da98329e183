#include "ambience/modes/EnableMeditate.h"

#include "ambience/AmbienceRoster.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(EnableMeditate);

void EnableMeditate::visitFields(FieldVisitor& v) {
    scenes.visitFields(v);
    v("MeditateButton", MeditateButton);
    v("Colour", Colour);
}

void EnableMeditate::onFrame() {
    if (keyInput(selectKey)) {
        AmbienceRoster::specialSwitch(scenes, MeditateButton, Colour, *this);
    }
}

} // namespace nh
