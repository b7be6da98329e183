/*
 * Polls the shared audio output and compares it with the values last seen; a difference opens the
 * display and restarts its timer. The start hook takes the baseline, so the starting level is not
 * announced.
 */
#include "sound/VolumeDisplay.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/sound/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace nh {

NH_REGISTER_COMPONENT(VolumeDisplay);

void VolumeDisplay::visitFields(FieldVisitor& v) {
    v("Level", Level);
    v("Text", Text);
}

void VolumeDisplay::onStart() {
    volume_ = audioOutput().masterVolume;
    paused_ = audioOutput().paused;
}

void VolumeDisplay::onFrame() {
    const AudioOutput& out = audioOutput();
    if (out.masterVolume != volume_ || out.paused != paused_) {
        volume_ = out.masterVolume;
        paused_ = out.paused;
        // Rounding keeps a value just short of a step whole: 0.29999 shows 30, where truncation
        // would show 29.
        const int percent = static_cast<int>(std::lround(std::clamp(volume_, 0.0f, 1.0f) * 100));
        Text->text = paused_ ? "Sound paused" : "Volume " + std::to_string(percent) + " %";
        Level->setActive(true);
        hideAt_ = time() + shownSeconds;
    } else if (time() >= hideAt_ && !paused_) {
        Level->setActive(false);
    }
}

} // namespace nh
