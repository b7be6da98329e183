#include "sound/VolumeSlider.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(VolumeSlider);

void VolumeSlider::visitFields(FieldVisitor& v) {
    v("volumeSlider", volumeSlider);
    v("audioSources", audioSources);
}

void VolumeSlider::onStart() {
    std::vector<AudioSource*> found;
    node().getComponents(found);
    audioSources.assign(found.begin(), found.end());
}

void VolumeSlider::onFrame() {
    // A source that has gone stops the pass at its entry; the ones before it are set.
    for (const auto& source : audioSources) {
        source->volume = volumeSlider->value;
    }
}

} // namespace nh
