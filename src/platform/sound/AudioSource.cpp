/*
 * Keeps a playing flag and a bounded queue of one-shots, which takeOneShots hands over and empties
 * in one step.
 */
#include "platform/sound/AudioSource.h"

#include <utility>

namespace nh {

void AudioSource::playOneShot(AudioClip* shot, float volumeScale) {
    if (!shot) {
        return;
    }
    // When full, the oldest request is dropped; oneShotCount_ still counts it, so the count can
    // exceed what was ever drained.
    if (oneShots_.size() >= oneShotLimit) {
        oneShots_.erase(oneShots_.begin());
    }
    oneShots_.push_back({shot, volumeScale});
    ++oneShotCount_;
}

std::vector<AudioSource::OneShot> AudioSource::takeOneShots() {
    return std::exchange(oneShots_, {});
}

void AudioSource::onActivate() {
    if (playOnActivate) {
        play();
    }
}

void AudioSource::onDeactivate() {
    stop();
}

void AudioSource::visitFields(FieldVisitor& v) {
    v("clip", clip);
    v("volume", volume, FieldLimits::range(0, 4));
    v("loop", loop);
    v("playOnActivate", playOnActivate);
}

} // namespace nh
