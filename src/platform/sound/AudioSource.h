#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/sound/AudioClip.h"

#include <cstddef>
#include <vector>

namespace nh {

// Plays a clip on its node, and short one-shots beside it. It plays on activation when
// `playOnActivate` is set and stops when it leaves the hierarchy. The mixer bridge reads the
// clip, volume, loop and playing state each frame and drains the one-shots.
class AudioSource final : public Component {
public:
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1;
    };
    // One-shots nobody drains (no mixer attached) are kept up to this many, newest last.
    static constexpr std::size_t oneShotLimit = 32;

    Ref<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnActivate = true;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    // Play a clip once at volume × volumeScale, alongside the source's own clip, which is left
    // as it is. A null clip plays nothing.
    void playOneShot(AudioClip* shot, float volumeScale);
    // The one-shots requested since the last drain, oldest first.
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    std::vector<OneShot> takeOneShots();
    // Every one-shot ever requested on this source, drained or not.
    std::size_t oneShotCount() const { return oneShotCount_; }

    void onActivate() override;
    void onDeactivate() override;
    void visitFields(FieldVisitor& v) override;

private:
    bool playing_ = false;
    std::vector<OneShot> oneShots_;
    std::size_t oneShotCount_ = 0;
};

} // namespace nh
