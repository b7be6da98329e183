/*
 * Mixes up to 64 voices by passing commands from the main thread to the audio thread. A
 * main-thread method checks the voice id against records_, builds any player it needs and sends a
 * command through backlog_ and commands_. render() applies the waiting commands, then mixes in
 * chunks, advancing the ramps sample by sample. Players it has finished with travel back through
 * returns_ to collectGarbage(). Each thread keeps its own picture of a voice, and beyond the two
 * queues they share just endedSerials_, which reports clips that ended by themselves.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/DenormalGuard.h"
#include "platform/audio/synth/blocks/SoftLimiter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace nh::audio {

namespace {

// The finite check comes first because std::clamp would pass a NaN through. 1.5 becomes 1, while
// NaN and infinity become 0.
float clampedGain(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

} // namespace

AudioMixer::AudioMixer(float sampleRate, std::uint64_t seed)
    : sampleRate_(sampleRate > 0.0f && std::isfinite(sampleRate) ? sampleRate : 48000.0f),
      nextSeed_(seed) {}

// Players are raw pointers while they move between threads, and each is held in one place at a
// time: a voice, the command queue, the backlog or the return queue. All four are emptied here.
AudioMixer::~AudioMixer() {
    for (Voice& voice : voices_) {
        deletePlayers(voice);
    }
    Command command;
    while (commands_.pop(command)) {
        delete command.player;
    }
    for (const Command& pending : backlog_) {
        delete pending.player;
    }
    Returned returned;
    while (returns_.pop(returned)) {
        delete returned.player;
    }
}

// ---- main thread -------------------------------------------------------------------------------

AudioMixer::VoiceRecord* AudioMixer::record(VoiceId voice) {
    return const_cast<VoiceRecord*>(std::as_const(*this).record(voice));
}

const AudioMixer::VoiceRecord* AudioMixer::record(VoiceId voice) const {
    // An id holds slot + 1 in its low 8 bits and the slot's generation above them. Slot 2 in
    // generation 5 gives 5 * 256 + 3 = 1283. The + 1 keeps every real id different from kNoVoice.
    const std::uint32_t slotPlusOne = voice & 0xffu;
    if (slotPlusOne == 0 || slotPlusOne > kMaxVoices) {
        return nullptr;
    }
    const VoiceRecord& candidate = records_[slotPlusOne - 1];
    // The generation check rejects an id kept from an earlier user of the same slot. A voice being
    // removed is rejected too, although its slot is still occupied.
    if (!candidate.used || candidate.releasing || candidate.generation != (voice >> 8)) {
        return nullptr;
    }
    return &candidate;
}

bool AudioMixer::isValid(VoiceId voice) const {
    return record(voice) != nullptr;
}

// Fades shorter than kRampSeconds are lengthened to it: at 48000 Hz a request for 0 seconds gives
// 960 samples. The 60 second ceiling gives 2880000 there, which a float still holds exactly when
// the count travels in Command::value.
std::size_t AudioMixer::rampSamples(float seconds) const {
    const float clamped =
        std::isfinite(seconds) ? std::clamp(seconds, kRampSeconds, 60.0f) : kRampSeconds;
    return static_cast<std::size_t>(std::lround(clamped * sampleRate_));
}

void AudioMixer::send(const Command& command) {
    // New commands join the back even when the queue has room, so they can never overtake older
    // ones still waiting.
    backlog_.push_back(command);
    flushBacklog();
}

// Keeps the return queue from ever overflowing: a command that will hand something back is only
// published while there is room for its answer.
void AudioMixer::flushBacklog() {
    while (!backlog_.empty()) {
        const Command& command = backlog_.front();
        // A player comes back for deletion; a removed voice's slot comes back as free.
        const bool returns = command.player != nullptr || command.type == CommandType::Remove;
        // Stops at the first command that cannot go instead of skipping it, since later commands
        // may depend on it. collectGarbage() tries again once answers have come in.
        if (returns && outstandingReturns_ >= kQueueCapacity) {
            return;
        }
        if (!commands_.push(command)) {
            return;
        }
        outstandingReturns_ += returns ? 1 : 0;
        backlog_.pop_front();
    }
}

void AudioMixer::collectGarbage() {
    Returned returned;
    while (returns_.pop(returned)) {
        // Each entry answers one counted command: a player sent out comes back once, and a Remove
        // comes back once as an entry without a player.
        --outstandingReturns_;
        if (returned.player != nullptr) {
            delete returned.player;
        } else {
            // The slot may be reused from here on, because the audio thread has let go of it. The
            // generation stays, so that createVoice() can count on from it.
            records_[returned.slot].used = false;
            records_[returned.slot].releasing = false;
        }
    }
    // The answers just collected may have made room for commands held back.
    flushBacklog();
}

AudioMixer::VoiceId AudioMixer::createVoice() {
    collectGarbage();
    for (std::size_t slot = 0; slot < kMaxVoices; ++slot) {
        VoiceRecord& candidate = records_[slot];
        if (candidate.used) {
            continue;
        }
        // The generation has 24 bits, the space above the slot byte in an id. After 0xffffff it
        // wraps to 0, which is replaced by 1.
        const std::uint32_t generation = (candidate.generation + 1) & 0xffffffu;
        candidate = VoiceRecord{.used = true, .generation = generation == 0 ? 1 : generation};
        send({.type = CommandType::Activate, .slot = static_cast<std::uint8_t>(slot)});
        return (candidate.generation << 8) | static_cast<VoiceId>(slot + 1);
    }
    return kNoVoice;
}

void AudioMixer::removeVoice(VoiceId voice) {
    collectGarbage();
    if (VoiceRecord* entry = record(voice)) {
        // Makes the id invalid at once but leaves used set, so the slot is not handed out while
        // the audio thread is still fading the voice.
        entry->releasing = true;
        send({.type = CommandType::Remove, .slot = slotOf(voice)});
    }
}

bool AudioMixer::setClip(VoiceId voice, const AudioClip& clip) {
    collectGarbage();
    if (record(voice) == nullptr) {
        return false;
    }
    std::unique_ptr<ClipPlayer> player;
    if (!clip.empty()) {
        // value_or() evaluates its argument either way, so nextSeed_ advances for every clip that
        // is not empty, even one with its own seed.
        player = clip.instantiate(sampleRate_, clip.seed().value_or(nextSeed_++));
        // Nothing has been sent yet, so a clip that cannot be built leaves the old one in place.
        // An empty clip does go on, with a null player that clears the voice.
        if (!player) {
            return false;
        }
    }
    // The bus is chosen before the player arrives. Should the audio thread pick up just the first
    // of the two commands, the new clip still never sounds on the wrong bus.
    send({.type = CommandType::SetLayer,
          .slot = slotOf(voice),
          .value = clip.isMixerLayer() ? 1.0f : 0.0f});
    send({.type = CommandType::SetClip, .slot = slotOf(voice), .player = player.release()});
    return true;
}

void AudioMixer::setVolume(VoiceId voice, float volume) {
    collectGarbage();
    if (VoiceRecord* entry = record(voice)) {
        entry->volume = volume;
        send({.type = CommandType::SetVolume, .slot = slotOf(voice), .value = clampedGain(volume)});
    }
}

float AudioMixer::volume(VoiceId voice) const {
    const VoiceRecord* entry = record(voice);
    return entry != nullptr ? entry->volume : 0.0f;
}

void AudioMixer::setLoop(VoiceId voice, bool loop) {
    collectGarbage();
    if (record(voice) != nullptr) {
        send({.type = CommandType::SetLoop, .slot = slotOf(voice), .value = loop ? 1.0f : 0.0f});
    }
}

void AudioMixer::play(VoiceId voice, float fadeSeconds) {
    collectGarbage();
    if (VoiceRecord* entry = record(voice)) {
        // A second play() on a sounding voice changes nothing. After a natural end entry->playing
        // is still true, but isPlaying() is false, so the clip starts again.
        if (entry->playing && isPlaying(voice)) {
            return;
        }
        entry->playing = true;
        entry->playSerial = ++playSerials_; // unique across slots, so an old end is never mistaken
        send({.type = CommandType::Play,
              .slot = slotOf(voice),
              .value = static_cast<float>(rampSamples(fadeSeconds)),
              .serial = entry->playSerial});
    }
}

void AudioMixer::stop(VoiceId voice, float fadeSeconds) {
    collectGarbage();
    if (VoiceRecord* entry = record(voice)) {
        entry->playing = false;
        send({.type = CommandType::Stop,
              .slot = slotOf(voice),
              .value = static_cast<float>(rampSamples(fadeSeconds))});
    }
}

// The audio thread reports a natural end by storing the serial of the play that ended. If play 7
// ends, 7 is stored and this returns false; the next play gets a higher serial, so the stored 7 no
// longer matches.
bool AudioMixer::isPlaying(VoiceId voice) const {
    const VoiceRecord* entry = record(voice);
    return entry != nullptr && entry->playing &&
           endedSerials_[slotOf(voice)].load(std::memory_order_acquire) != entry->playSerial;
}

void AudioMixer::setIntensity(VoiceId voice, float intensity) {
    collectGarbage();
    if (record(voice) != nullptr) {
        send({.type = CommandType::SetIntensity, .slot = slotOf(voice), .value = intensity});
    }
}

bool AudioMixer::playOneShot(VoiceId voice, const AudioClip& clip, float volumeScale) {
    collectGarbage();
    if (record(voice) == nullptr || !clip.isBuffer()) {
        return false;
    }
    // The seed is irrelevant for a buffer, and isBuffer() has already ensured that a player will
    // be built.
    std::unique_ptr<ClipPlayer> player = clip.instantiate(sampleRate_, 0);
    send({.type = CommandType::OneShot,
          .slot = slotOf(voice),
          .value = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f,
          .player = player.release()});
    return true;
}

// Both are set on every frame of the program: only a change goes to the audio thread, where
// each would restart a ramp.
void AudioMixer::setMasterVolume(float volume) {
    collectGarbage();
    masterVolume_ = volume;
    // The clamped gains are compared, so stepping from 1.1 to 1.2 sends nothing: both are 1.
    if (const float gain = clampedGain(volume); gain != sentMaster_) {
        sentMaster_ = gain;
        send({.type = CommandType::SetMaster, .value = gain});
    }
}

void AudioMixer::setPaused(bool paused) {
    collectGarbage();
    if (paused != paused_) {
        paused_ = paused;
        send({.type = CommandType::SetPaused, .value = paused ? 1.0f : 0.0f});
    }
}

// ---- audio thread ------------------------------------------------------------------------------

void AudioMixer::retire(ClipPlayer* player, std::uint8_t slot) {
    // A null player must not be pushed, because collectGarbage() would read it as a freed slot.
    if (player != nullptr) {
        returns_.push({.player = player, .slot = slot}); // room is reserved by flushBacklog()
    }
}

void AudioMixer::deletePlayers(Voice& voice) {
    delete voice.current.player;
    delete voice.previous.player;
    voice.current.player = voice.previous.player = nullptr;
    for (OneShot& oneShot : voice.oneShots) {
        delete oneShot.player;
        oneShot.player = nullptr;
    }
}

void AudioMixer::applyCommands() {
    Command command;
    while (commands_.pop(command)) {
        apply(command);
    }
}

// A stopped clip still counts until its fade-out has reached zero.
bool AudioMixer::clipAudible(const Voice& voice) {
    return voice.playing || !voice.play.silent();
}

bool AudioMixer::anythingAudible(const Voice& voice) {
    return clipAudible(voice) ||
           std::any_of(voice.oneShots.begin(), voice.oneShots.end(),
                       [](const OneShot& oneShot) { return oneShot.player != nullptr; });
}

// A voice holds at most two players, the current one and the one fading out. If a switch comes
// during a cross-fade, the older player is retired and the current one starts fading from the
// level it had reached.
void AudioMixer::applySetClip(Voice& voice, std::uint8_t slot, ClipPlayer* player) {
    const std::size_t ramp = rampSamples(kRampSeconds);
    const bool audible = clipAudible(voice);
    retire(voice.previous.player, slot);
    voice.previous = {};
    if (voice.current.player != nullptr && audible) {
        voice.previous = voice.current;
        voice.previous.fade.moveTo(0.0f, ramp);
    } else {
        retire(voice.current.player, slot);
    }
    // On a silent voice the clip's own fade starts at full, since the play ramp will do the
    // fade-in. On an audible one it rises from 0 while the previous clip falls.
    voice.current = {.player = player, .fade = LinearRamp(audible ? 0.0f : 1.0f)};
    if (player != nullptr) {
        player->setLooping(voice.loop);
        if (audible) {
            voice.current.fade.moveTo(1.0f, ramp);
        }
    }
}

void AudioMixer::apply(const Command& command) {
    // SetMaster and SetPaused carry the default slot 0 and do not touch this voice.
    Voice& voice = voices_[command.slot];
    const std::size_t ramp = rampSamples(kRampSeconds);
    switch (command.type) {
    case CommandType::Activate:
        voice = Voice{};
        voice.active = true;
        activeSlots_ |= std::uint64_t{1} << command.slot;
        break;
    case CommandType::SetLayer:
        voice.layer = command.value > 0.5f;
        break;
    case CommandType::SetClip:
        if (voice.active && !voice.removing) {
            applySetClip(voice, command.slot, command.player);
        } else {
            // The player still has to go back, both to be deleted and to release the room reserved
            // for it in the return queue.
            retire(command.player, command.slot);
        }
        break;
    case CommandType::SetVolume:
        if (anythingAudible(voice)) {
            voice.volume.moveTo(command.value, ramp);
        } else {
            // Nothing is sounding, so the volume can jump. It also stays settled, which lets
            // renderVoice() skip the voice.
            voice.volume = LinearRamp(command.value);
        }
        break;
    case CommandType::SetLoop:
        // Kept on the voice as well, so that applySetClip() can pass it to later players.
        voice.loop = command.value > 0.5f;
        if (voice.current.player != nullptr) {
            voice.current.player->setLooping(voice.loop);
        }
        break;
    case CommandType::Play:
        // Rewinds only from silence. A play during a fade-out carries on from the present position
        // and ramps back up.
        if (voice.play.silent() && voice.current.player != nullptr) {
            voice.current.player->rewind();
        }
        voice.playing = true;
        voice.playSerial = command.serial;
        voice.play.moveTo(1.0f, static_cast<std::size_t>(command.value));
        break;
    case CommandType::Stop:
        // The clip is still rendered until the play ramp reaches zero; see clipAudible().
        voice.playing = false;
        voice.play.moveTo(0.0f, static_cast<std::size_t>(command.value));
        break;
    case CommandType::SetIntensity:
        if (voice.current.player != nullptr) {
            voice.current.player->setIntensity(command.value);
        }
        break;
    case CommandType::OneShot: {
        auto free = std::find_if(voice.oneShots.begin(), voice.oneShots.end(),
                                 [](const OneShot& oneShot) { return oneShot.player == nullptr; });
        if (voice.active && !voice.removing && free != voice.oneShots.end()) {
            *free = {.player = command.player, .scale = command.value};
        } else {
            retire(command.player, command.slot); // dropped before it was heard: no click
        }
        break;
    }
    case CommandType::Remove:
        voice.removing = true;
        // Only starts the fade. The slot is released by renderVoice() when the volume is silent,
        // or by renderChunk() while paused.
        voice.volume.moveTo(0.0f, ramp);
        break;
    case CommandType::SetMaster:
        master_.moveTo(command.value, ramp);
        break;
    case CommandType::SetPaused:
        pause_.moveTo(command.value > 0.5f ? 0.0f : 1.0f, ramp);
        break;
    }
}

void AudioMixer::addPlayer(ClipPlayer& player, const float* gains, LinearRamp* fade,
                           std::size_t frames, float* bus) {
    // The player renders into scratch_, and the gains are applied while adding to the bus.
    // One-shots pass no fade, which counts as 1.
    player.render(scratch_.data(), frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const float gain = gains[i] * (fade != nullptr ? fade->next() : 1.0f);
        bus[2 * i] += gain * scratch_[2 * i];
        bus[2 * i + 1] += gain * scratch_[2 * i + 1];
    }
}

float AudioMixer::layerBusTarget() const {
    float power = 0.0f;
    // Visits the set bits from the lowest up, as slots & (slots - 1) clears the lowest one: 0b1010
    // gives slot 1, then slot 3.
    for (std::uint64_t slots = activeSlots_; slots != 0; slots &= slots - 1) {
        const Voice& voice = voices_[static_cast<std::size_t>(std::countr_zero(slots))];
        if (voice.layer && clipAudible(voice)) {
            // Targets are used rather than present ramp values, so a layer that is fading out
            // already counts as 0.
            const float gain = voice.volume.target() * voice.play.target();
            power += gain * gain;
        }
    }
    // Four layers at volume 1 give a power of 4 and a gain of 0.5. Two at 0.5 give a power of 0.5,
    // and the gain stays 1.
    return power > 1.0f ? 1.0f / std::sqrt(power) : 1.0f;
}

void AudioMixer::renderVoice(Voice& voice, std::uint8_t slot, std::size_t frames, float* bus) {
    // Most voices wait silent (the menu's sounds, stopped sources): nothing of theirs moves.
    if (!voice.removing && voice.volume.settled() && !anythingAudible(voice)) {
        return;
    }
    // The volume ramp must advance once per frame, yet the clip and every one-shot need it, so its
    // values are stored for the whole chunk.
    for (std::size_t i = 0; i < frames; ++i) {
        volumeGains_[i] = voice.volume.next();
    }
    if (clipAudible(voice)) {
        for (std::size_t i = 0; i < frames; ++i) {
            clipGains_[i] = volumeGains_[i] * voice.play.next();
        }
        for (PlayerSlot* playerSlot : {&voice.current, &voice.previous}) {
            if (playerSlot->player != nullptr) {
                addPlayer(*playerSlot->player, clipGains_.data(), &playerSlot->fade, frames, bus);
            }
        }
        // Retired only after its fade has reached zero, so the old clip is not cut off.
        if (voice.previous.player != nullptr && voice.previous.fade.silent()) {
            retire(voice.previous.player, slot);
            voice.previous = {};
        }
        if (voice.playing && voice.current.player != nullptr && voice.current.player->finished()) {
            // A non-looping buffer has ended by itself: nothing left to fade.
            voice.playing = false;
            // Setting the ramp to zero makes clipAudible() false, and a later Play will then
            // rewind the buffer.
            voice.play = LinearRamp(0.0f);
            // Pairs with the acquire load in isPlaying().
            endedSerials_[slot].store(voice.playSerial, std::memory_order_release);
        }
    }
    for (OneShot& oneShot : voice.oneShots) {
        if (oneShot.player == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < frames; ++i) {
            // The play ramp is left out here, which is why one-shots sound on after stop().
            clipGains_[i] = volumeGains_[i] * oneShot.scale;
        }
        addPlayer(*oneShot.player, clipGains_.data(), nullptr, frames, bus);
        if (oneShot.player->finished()) {
            retire(oneShot.player, slot);
            oneShot = {};
        }
    }
    if (voice.removing && voice.volume.silent()) {
        release(voice, slot);
    }
}

// Players are handed back before the voice is reset, which would lose their pointers. The entry
// without a player goes last, so the main thread frees the slot after it has deleted them.
void AudioMixer::release(Voice& voice, std::uint8_t slot) {
    retire(voice.current.player, slot);
    retire(voice.previous.player, slot);
    for (OneShot& oneShot : voice.oneShots) {
        retire(oneShot.player, slot);
    }
    voice = Voice{};
    activeSlots_ &= ~(std::uint64_t{1} << slot);
    returns_.push({.player = nullptr, .slot = slot});
}

void AudioMixer::renderChunk(float* out, std::size_t frames) {
    if (pause_.silent() && master_.settled()) {
        std::fill(out, out + 2 * frames, 0.0f); // paused: every voice holds its place
        // Volume ramps do not advance on this path, so a removed voice would never finish its fade
        // and is released here. The loop runs on a copy of the bits, which leaves release() free
        // to clear them in activeSlots_.
        for (std::uint64_t slots = activeSlots_; slots != 0; slots &= slots - 1) {
            const auto slot = static_cast<std::uint8_t>(std::countr_zero(slots));
            if (voices_[slot].removing) {
                release(voices_[slot], slot); // silent anyway
            }
        }
        return;
    }
    const auto samples = static_cast<std::ptrdiff_t>(2 * frames);
    std::fill(mix_.begin(), mix_.begin() + samples, 0.0f);
    std::fill(layerMix_.begin(), layerMix_.begin() + samples, 0.0f);
    for (std::uint64_t slots = activeSlots_; slots != 0; slots &= slots - 1) {
        const auto slot = static_cast<std::uint8_t>(std::countr_zero(slots));
        Voice& voice = voices_[slot];
        renderVoice(voice, slot, frames, voice.layer ? layerMix_.data() : mix_.data());
    }
    // The bus gain glides to its target over about 50 ms, per sample within the chunk.
    const float busTarget = layerBusTarget();
    // At 48000 Hz the step is about 1/2400 of the remaining distance per sample, so after 2400
    // samples, or 50 ms, some 63% of the way is covered.
    const float busStep = 1.0f - std::exp(-1.0f / (0.05f * sampleRate_));
    for (std::size_t i = 0; i < frames; ++i) {
        layerBusGain_ += busStep * (busTarget - layerBusGain_);
        // Taken once per frame and used for both channels, so that left and right get the same
        // gain.
        const float gain = master_.next() * pause_.next();
        out[2 * i] = SoftLimiter::apply(gain * (mix_[2 * i] + layerBusGain_ * layerMix_[2 * i]));
        out[2 * i + 1] =
            SoftLimiter::apply(gain * (mix_[2 * i + 1] + layerBusGain_ * layerMix_[2 * i + 1]));
    }
}

void AudioMixer::render(float* interleavedStereo, std::size_t frames) {
    const DenormalGuard denormals;
    // Commands take effect at the start of a call; those that arrive later wait for the next one.
    applyCommands();
    while (frames > 0) {
        // The work buffers hold 256 frames, so a request for 600 is rendered as 256, 256 and 88.
        const std::size_t chunk = std::min(frames, kChunkFrames);
        renderChunk(interleavedStereo, chunk);
        interleavedStereo += 2 * chunk;
        frames -= chunk;
    }
}

} // namespace nh::audio
