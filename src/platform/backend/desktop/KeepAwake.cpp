/*
 * Holds the inhibitor only while staying awake is requested and the scene has a sound that counts,
 * judged afresh on each update.
 */
#include "platform/backend/desktop/KeepAwake.h"

#include "platform/music/MusicPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/AudioSource.h"

#include <algorithm>

namespace nh {

bool KeepAwake::soundPlays(Scene& scene, const AudioOutput& output) {
    if (output.paused || output.masterVolume <= 0) {
        return false;
    }
    // One-shots (interface sounds) end by themselves and keep nothing awake.
    const auto& sounds = scene.componentsOf<AudioSource, MusicPlayer>();
    return std::any_of(sounds.begin(), sounds.end(), [](Component* c) {
        if (!c->isActiveAndEnabled()) {
            return false;
        }
        if (const auto* source = dynamic_cast<const AudioSource*>(c)) {
            return source->isPlaying() && source->loop && source->clip && source->volume > 0;
        }
        // An enabled player counts as it is: whether it is playing at this moment is not asked.
        return dynamic_cast<const MusicPlayer*>(c) != nullptr;
    });
}

bool KeepAwake::update(bool requested, Scene* scene, const AudioOutput& output) {
    const bool awake = requested && scene && soundPlays(*scene, output);
    // Called with false as well, so pausing, muting or a null scene releases the hold in that same
    // update.
    inhibitor_.setHeld(awake);
    inhibitor_.poll();
    return awake;
}

} // namespace nh
