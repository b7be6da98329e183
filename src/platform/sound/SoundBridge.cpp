#include "platform/sound/SoundBridge.h"

#include "platform/audio/InterfaceSounds.h"
#include "platform/music/MusicPlayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"

#include <algorithm>

namespace nh {
namespace {

std::uint64_t key(ObjectId id) {
    return (std::uint64_t{id.index} << 32) | id.generation;
}

const audio::InterfaceSounds& interfaceSounds() {
    static const audio::InterfaceSounds sounds;
    return sounds;
}

} // namespace

audio::AudioClip SoundBridge::mixerClip(const AudioClip& clip) {
    if (!clip.preset.empty()) {
        return audio::AudioClip::scene(clip.preset);
    }
    if (!clip.layer.empty()) {
        return audio::AudioClip::mixerLayer(clip.layer);
    }
    if (!clip.sound.empty()) {
        return interfaceSounds().clip(clip.sound);
    }
    return audio::AudioClip::generator(clip.generator, clip.intensity, clip.gainDb);
}

SoundBridge::Voice* SoundBridge::voiceFor(ObjectId owner) {
    auto [it, added] = voices_.try_emplace(key(owner));
    if (added) {
        it->second.id = mixer_.createVoice();
        if (it->second.id == audio::AudioMixer::kNoVoice) {
            voices_.erase(it); // every voice is busy: this source stays silent
            return nullptr;
        }
    }
    it->second.seen = true;
    return &it->second;
}

void SoundBridge::syncVoice(Voice& v, const AudioClip* clip, float volume, bool loop, bool play,
                            float fadeSeconds) {
    ObjectId clipId = clip ? clip->id() : ObjectId{};
    if (clipId != v.clip) {
        v.clip = clipId;
        if (clip) {
            mixer_.setClip(v.id, mixerClip(*clip));
        }
    }
    if (volume != v.volume) {
        v.volume = volume;
        mixer_.setVolume(v.id, volume);
    }
    if (loop != v.loop) {
        v.loop = loop;
        mixer_.setLoop(v.id, loop);
    }
    if (play != v.playing) {
        v.playing = play;
        if (play) {
            mixer_.play(v.id, fadeSeconds);
        } else {
            mixer_.stop(v.id, fadeSeconds);
        }
    }
}

void SoundBridge::sync(Scene& scene, const AudioOutput& output) {
    for (auto& [k, v] : voices_) {
        v.seen = false;
    }
    for (Component* c : scene.componentsOf<AudioSource, MusicPlayer>()) {
        if (auto* source = dynamic_cast<AudioSource*>(c)) {
            // Only sources that can be heard hold a voice: one that leaves the hierarchy is
            // swept below, which fades it out within the mixer's ramp and frees the voice.
            if (!source->isActiveAndEnabled()) {
                source->takeOneShots();
                continue;
            }
            Voice* v = voiceFor(source->id());
            if (!v) {
                continue;
            }
            const AudioClip* clip = source->clip.get();
            syncVoice(*v, clip, source->volume, source->loop, source->isPlaying() && clip,
                      audio::AudioMixer::kRampSeconds);
            for (const auto& shot : source->takeOneShots()) {
                if (const AudioClip* shotClip = shot.clip.get()) {
                    mixer_.playOneShot(v->id, mixerClip(*shotClip), shot.volumeScale);
                }
            }
        } else if (auto* music = dynamic_cast<MusicPlayer*>(c)) {
            // The player keeps its voice while disabled, so that it can fade out over a second.
            bool live = music->isActiveAndEnabled();
            if (!live && !voices_.contains(key(music->id()))) {
                continue;
            }
            Voice* v = voiceFor(music->id());
            if (!v) {
                continue;
            }
            if (!v->music) {
                v->music = true;
                mixer_.setClip(v->id, audio::AudioClip::generator("music", 0.5f));
            }
            syncVoice(*v, nullptr, music->volume, true, live, musicFadeSeconds);
        }
    }
    sweep(scene.engine().gameTime());
    mixer_.setMasterVolume(output.gain(scene.engine().gameTime()));
    mixer_.setPaused(output.paused);
    mixer_.collectGarbage();
}

void SoundBridge::sweep(double now) {
    // Sources that are gone (destroyed, or their scene switched off) fade out and free their
    // voice; a looping one keeps it while it fades, so that the next scene cross-fades with it.
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.seen) {
            ++it;
            continue;
        }
        if (v.loop && v.playing && !v.music) {
            mixer_.stop(v.id, departFadeSeconds);
            departing_.push_back({v.id, now});
        } else {
            mixer_.removeVoice(v.id);
        }
        it = voices_.erase(it);
    }
    std::erase_if(departing_, [&](const Departing& d) {
        // Kept for the whole fade; a clock that went backwards (a new scene) frees it too.
        if (now >= d.since && now - d.since < departFadeSeconds) {
            return false;
        }
        mixer_.removeVoice(d.id);
        return true;
    });
}

void SoundBridge::releaseAll() {
    for (auto& [k, v] : voices_) {
        mixer_.removeVoice(v.id);
    }
    voices_.clear();
    for (const auto& d : departing_) {
        mixer_.removeVoice(d.id);
    }
    departing_.clear();
}

} // namespace nh
