#include "sound/VolumeControl.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/sound/AudioOutput.h"

namespace nh {

NH_REGISTER_COMPONENT(VolumeControl);

void VolumeControl::onFrame() {
    if (keyInput(volumeUpKey)) {
        audioOutput().masterVolume = audioOutput().masterVolume + volumeStep;
    }
    if (keyInput(volumeDownKey)) {
        audioOutput().masterVolume = audioOutput().masterVolume + -volumeStep;
    }
}

} // namespace nh
