/*
 * Flips the pause flag of the shared audio output, which VolumeDisplay polls to announce the
 * pause.
 */
#include "sound/ToggleMute.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/sound/AudioOutput.h"

namespace nh {

NH_REGISTER_COMPONENT(ToggleMute);

void ToggleMute::onFrame() {
    if (keyInput(muteKey)) {
        audioOutput().paused = !audioOutput().paused;
    }
}

} // namespace nh
