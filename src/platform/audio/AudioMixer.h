#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipPlayer.h"
#include "platform/audio/LinearRamp.h"
#include "platform/audio/SpscQueue.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>

namespace nh::audio {

// Mixes every voice of the application into one stereo stream.
//
// Threads: every method except render() belongs to the main thread, which builds clip players
// (the only allocations) and publishes changes through a wait-free queue. render() belongs to the
// audio callback (or an offline renderer): it never allocates, locks or waits; players it no
// longer needs go back through a second queue and are deleted on the main thread by
// collectGarbage(), which every main-thread method also runs. Destroy the mixer only after the
// audio callback has stopped.
//
// Smoothness: volume, start, stop, clip switches (cross-faded), pause, master volume and voice
// removal all ramp over kRampSeconds unless a longer fade is asked for.
//
// Sound-mixer layers share a bus: each layer is calibrated to the common loudness, so that the
// sliders set their balance while the bus keeps the sum at one scene's loudness. Its gain is
// 1/sqrt of the layers' summed squared volumes (uncorrelated layers add in power) once that sum
// passes 1; it follows the sliders, never the signal, so nothing pumps.
class AudioMixer {
public:
    using VoiceId = std::uint32_t;
    static constexpr VoiceId kNoVoice = 0;
    static constexpr std::size_t kMaxVoices = 64;
    static constexpr std::size_t kOneShotsPerVoice = 8;
    static constexpr float kRampSeconds = 0.02f;

    explicit AudioMixer(float sampleRate = 48000.0f, std::uint64_t seed = 1);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    float sampleRate() const { return sampleRate_; }

    // A new, stopped voice with volume 1 and no clip; kNoVoice when all voices are in use.
    VoiceId createVoice();
    // Fades the voice out and frees it; the id is invalid at once.
    void removeVoice(VoiceId voice);
    bool isValid(VoiceId voice) const;

    // Replaces the voice's clip, cross-fading if it is playing. Returns false for an invalid voice
    // or a clip that cannot be built (unknown scene or kind).
    bool setClip(VoiceId voice, const AudioClip& clip);
    // Stored as given; the gain applied is clamped to 0..1.
    void setVolume(VoiceId voice, float volume);
    float volume(VoiceId voice) const;
    void setLoop(VoiceId voice, bool loop);
    // Starts the clip (a stopped buffer clip starts from its beginning) with a fade-in.
    void play(VoiceId voice, float fadeSeconds = kRampSeconds);
    // Fades the clip out; one-shots on the voice play on.
    void stop(VoiceId voice, float fadeSeconds = kRampSeconds);
    // True from play() until stop() or the natural end of a non-looping buffer clip.
    bool isPlaying(VoiceId voice) const;
    // Passes a new strength to the voice's generator (weather kinds follow it smoothly).
    void setIntensity(VoiceId voice, float intensity);

    // Plays a buffer clip once on the voice, scaled by volumeScale and the voice's volume, beside
    // the voice's own clip. Returns false for an invalid voice or a clip that is not a buffer.
    bool playOneShot(VoiceId voice, const AudioClip& clip, float volumeScale);

    // Stored as given (the volume keys may step past the ends); the gain applied is clamped.
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    // While paused nothing is heard and no voice advances; resuming continues where it stopped.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // Deletes players the audio thread has finished with and frees removed voices' slots.
    void collectGarbage();

    // Audio thread: writes `frames` interleaved stereo frames.
    void render(float* interleavedStereo, std::size_t frames);

private:
    static constexpr std::size_t kChunkFrames = 256;
    static constexpr std::size_t kQueueCapacity = 4096;

    enum class CommandType : std::uint8_t {
        Activate,
        SetLayer,
        SetClip,
        SetVolume,
        SetLoop,
        Play,
        Stop,
        SetIntensity,
        OneShot,
        Remove,
        SetMaster,
        SetPaused
    };
    struct Command {
        CommandType type = CommandType::SetMaster;
        std::uint8_t slot = 0;
        float value = 0.0f;
        std::uint32_t serial = 0;
        ClipPlayer* player = nullptr;
    };
    struct Returned {
        ClipPlayer* player = nullptr; // to delete, or nullptr when a slot is free again
        std::uint8_t slot = 0;
    };

    // Main-thread view of a voice.
    struct VoiceRecord {
        bool used = false;
        bool releasing = false;
        std::uint32_t generation = 0;
        float volume = 1.0f;
        bool playing = false;
        std::uint32_t playSerial = 0;
    };

    // Audio-thread state of a voice.
    struct PlayerSlot {
        ClipPlayer* player = nullptr;
        LinearRamp fade{0.0f};
    };
    struct OneShot {
        ClipPlayer* player = nullptr;
        float scale = 1.0f;
    };
    struct Voice {
        bool active = false;
        bool playing = false;
        bool removing = false;
        bool loop = false;
        bool layer = false; // on the sound-mixer bus
        std::uint32_t playSerial = 0;
        PlayerSlot current, previous;
        LinearRamp volume{1.0f};
        LinearRamp play{0.0f};
        std::array<OneShot, kOneShotsPerVoice> oneShots{};
    };

    VoiceRecord* record(VoiceId voice);
    const VoiceRecord* record(VoiceId voice) const;
    static std::uint8_t slotOf(VoiceId voice) {
        return static_cast<std::uint8_t>((voice & 0xffu) - 1u);
    }
    std::size_t rampSamples(float seconds) const;
    void send(const Command& command);
    void flushBacklog();

    void applyCommands();
    void apply(const Command& command);
    void applySetClip(Voice& voice, std::uint8_t slot, ClipPlayer* player);
    void retire(ClipPlayer* player, std::uint8_t slot);
    void renderChunk(float* out, std::size_t frames);
    void renderVoice(Voice& voice, std::uint8_t slot, std::size_t frames, float* bus);
    // The layer bus gain the voices' current volumes ask for.
    float layerBusTarget() const;
    void release(Voice& voice, std::uint8_t slot);
    void addPlayer(ClipPlayer& player, const float* gains, LinearRamp* fade, std::size_t frames,
                   float* bus);
    static void deletePlayers(Voice& voice);
    static bool clipAudible(const Voice& voice);
    // A silent voice may jump to a new volume; an audible one ramps.
    static bool anythingAudible(const Voice& voice);

    float sampleRate_;
    std::uint64_t nextSeed_;

    // Main thread.
    std::array<VoiceRecord, kMaxVoices> records_{};
    std::deque<Command> backlog_;
    std::size_t outstandingReturns_ = 0;
    std::uint32_t playSerials_ = 0;
    float masterVolume_ = 1.0f;
    float sentMaster_ = 1.0f; // the clamped gain last sent, as the audio thread starts with
    bool paused_ = false;

    // Shared.
    SpscQueue<Command, kQueueCapacity> commands_;
    SpscQueue<Returned, kQueueCapacity> returns_;
    std::array<std::atomic<std::uint32_t>, kMaxVoices> endedSerials_{};

    // Audio thread.
    std::array<Voice, kMaxVoices> voices_{};
    // One bit a slot: a callback wakes to cold caches, so it reads only the voices in use.
    std::uint64_t activeSlots_ = 0;
    static_assert(kMaxVoices <= 64);
    LinearRamp master_{1.0f};
    LinearRamp pause_{1.0f};
    std::array<float, 2 * kChunkFrames> mix_{};
    std::array<float, 2 * kChunkFrames> layerMix_{};
    float layerBusGain_ = 1.0f;
    std::array<float, 2 * kChunkFrames> scratch_{};
    std::array<float, kChunkFrames> volumeGains_{};
    std::array<float, kChunkFrames> clipGains_{};
};

} // namespace nh::audio
