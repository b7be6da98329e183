#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Object.h"
#include "platform/sound/AudioOutput.h"

#include <unordered_map>
#include <vector>

namespace nh {

class Scene;
class AudioClip;

// Connects the scene's sound components to the mixer once per frame: every audio source that
// plays on a node active in the hierarchy has a voice with its clip, volume and loop; a source
// that stops fades out within the mixer's ramp, a looping one that leaves the hierarchy over
// departFadeSeconds; one-shots are handed
// over; the music player plays while enabled and fades out over a second when disabled. Master
// volume (times the sleep fader's level) and pause follow the global audio output.
class SoundBridge {
public:
    // Looping sounds that leave the hierarchy (a scene switched off) and the music player when
    // switched off fade out over this long, so that changing scene or mode is a cross-fade.
    static constexpr float musicFadeSeconds = 3.0f;
    static constexpr float departFadeSeconds = 3.0f;

    explicit SoundBridge(audio::AudioMixer& mixer) : mixer_(mixer) {}
    ~SoundBridge() { releaseAll(); }
    SoundBridge(const SoundBridge&) = delete;
    SoundBridge& operator=(const SoundBridge&) = delete;

    void sync(Scene& scene, const AudioOutput& output);
    // Fade out and free every voice (the scene is gone).
    void releaseAll();

private:
    struct Voice {
        audio::AudioMixer::VoiceId id = audio::AudioMixer::kNoVoice;
        ObjectId clip; // the clip the voice was given
        bool playing = false;
        float volume = -1;
        bool loop = false;
        bool seen = false; // met in this frame's pass
        bool music = false;
    };

    static audio::AudioClip mixerClip(const AudioClip& clip);
    Voice* voiceFor(ObjectId owner);
    void syncVoice(Voice& v, const AudioClip* clip, float volume, bool loop, bool play,
                   float fadeSeconds);

    struct Departing {
        audio::AudioMixer::VoiceId id;
        double since; // game time of the departure
    };
    void sweep(double now);

    audio::AudioMixer& mixer_;
    std::unordered_map<std::uint64_t, Voice> voices_; // by the owning component's handle
    std::vector<Departing> departing_;                // fading out, freed when done
};

} // namespace nh
