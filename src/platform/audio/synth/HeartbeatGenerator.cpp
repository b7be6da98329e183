/*
 * Plays a steady heartbeat by counting samples down to two sounds per beat. When the first counter
 * runs out, a new beat is drawn: it sounds S1 at once, sets the beat's length and arms the counter
 * for S2. Both sounds feed the same thump and burst voices, over a faint bed of filtered pink
 * noise that is equal on both sides. Timing, pitch and noise share one random generator, so an
 * added draw shifts the later ones for a given seed.
 */
#include "platform/audio/synth/HeartbeatGenerator.h"

#include "platform/audio/synth/blocks/FastSine.h"

namespace nh::audio {

namespace {
constexpr float kBeatsPerMinute = 60.0f;
constexpr float kBreathSeconds = 4.5f;
} // namespace

void HeartbeatGenerator::onPrepare() {
    thumps_.prepare(sampleRate());
    valves_.prepare(sampleRate());
    bodyNoise_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    bodyFilter_.setBandpass(300.0f, 0.7f, sampleRate());
}

void HeartbeatGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x68656172ULL);
    thumps_.clear();
    valves_.clear();
    bodyNoise_.reset();
    bodyFilter_.clear();
    samplesToS1_ = 0.2f * sampleRate();
    // Negative means that no S2 is pending; the first beat, 0.2 s in, arms it.
    samplesToS2_ = -1.0f;
    breathPhase_ = 0.0f;
}

// One heart sound: the chamber wall's low thump, its first overtone, and the valves' snap.
void HeartbeatGenerator::sound(float frequency, float level, float decay) {
    thumps_.trigger({.frequency = frequency,
                     .glide = 0.8f,
                     .amplitude = 0.35f * level,
                     .attack = 0.008f,
                     .decay = decay,
                     .pan = 0.0f});
    thumps_.trigger({.frequency = 2.0f * frequency * random_.range(0.95f, 1.05f),
                     .glide = 0.8f,
                     .amplitude = 0.25f * level,
                     .attack = 0.005f,
                     .decay = 0.7f * decay,
                     .pan = 0.0f});
    // For an S1 at 50 Hz the snap is centred between 225 and 275 Hz, well above both thumps.
    valves_.trigger({.amplitude = 5.0f * level,
                     .attack = 0.004f,
                     .decay = 0.6f * decay,
                     .centre = 5.0f * frequency * random_.range(0.9f, 1.1f),
                     .q = 2.5f,
                     .pan = 0.0f});
}

// The rate swings with the breath (faster breathing in) and varies ±3% from beat to beat.
void HeartbeatGenerator::scheduleBeat() {
    const float breath = fastSine(breathPhase_);
    const float swing = 1.0f + 0.04f * breath;
    beatSeconds_ = 60.0f / (kBeatsPerMinute * swing) * random_.range(0.97f, 1.03f);
    // Moved once per beat, by that beat's own length: 1 s turns the breath by 1 / 4.5, about 0.22
    // of a cycle.
    breathPhase_ = advancePhase(breathPhase_, beatSeconds_ / kBreathSeconds);
    samplesToS1_ = beatSeconds_ * sampleRate();
    // The shortest beat is 60 / 62.4 * 0.97, about 0.93 s, so S2, due within 0.33 s, has sounded
    // before the next beat overwrites this counter.
    samplesToS2_ = random_.range(0.28f, 0.33f) * sampleRate();
    s2Level_ = random_.range(0.6f, 0.75f) * (1.0f + 0.1f * breath);
    sound(random_.range(45.0f, 55.0f), random_.range(0.9f, 1.0f), 0.16f);
}

void HeartbeatGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        samplesToS1_ -= 1.0f;
        if (samplesToS1_ <= 0.0f) {
            scheduleBeat();
        }
        if (samplesToS2_ >= 0.0f) {
            samplesToS2_ -= 1.0f;
            // Fires once, on crossing zero; the counter then stays negative until the next beat.
            if (samplesToS2_ < 0.0f) {
                sound(random_.range(62.0f, 75.0f), s2Level_, 0.1f);
            }
        }
        float left = 0.0f;
        float right = 0.0f;
        thumps_.process(left, right);
        valves_.process(random_, left, right);
        const float body = 0.01f * bodyFilter_.process(bodyNoise_.next(random_));
        out[2 * i] = left + body;
        out[2 * i + 1] = right + body;
    }
}

} // namespace nh::audio
