/*
 * Steps the shared master volume through one clamping helper; with both keys in a frame, up is
 * applied before down.
 */
#include "sound/VolumeControl.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/sound/AudioOutput.h"

#include <algorithm>

namespace nh {

NH_REGISTER_COMPONENT(VolumeControl);

void VolumeControl::onFrame() {
    if (keyInput(volumeUpKey)) {
        audioOutput().masterVolume = stepped(audioOutput().masterVolume, volumeStep);
    }
    if (keyInput(volumeDownKey)) {
        audioOutput().masterVolume = stepped(audioOutput().masterVolume, -volumeStep);
    }
}

float VolumeControl::stepped(float volume, float step) {
    // The inner clamp first pulls in a stored value outside the range: 1.5 stepped down by 0.1
    // gives 0.9, not 1.
    return std::clamp(std::clamp(volume, 0.0f, 1.0f) + step, 0.0f, 1.0f);
}

} // namespace nh
