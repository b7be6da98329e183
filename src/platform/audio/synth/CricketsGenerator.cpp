#include "platform/audio/synth/CricketsGenerator.h"

#include "platform/audio/synth/blocks/FastSine.h"

#include <cmath>

namespace nh::audio {

namespace {
constexpr std::array<CricketsGenerator::Species, 2> kSpecies = {{
    {.lowHz = 3600.0f,
     .highHz = 4600.0f,
     .shortestPeriod = 0.55f,
     .longestPeriod = 0.95f,
     .fewestPulses = 3,
     .mostPulses = 5,
     .pulseSpacing = 0.017f,
     .pulseLength = 0.011f},
    {.lowHz = 2700.0f,
     .highHz = 3400.0f,
     .shortestPeriod = 0.42f,
     .longestPeriod = 0.6f,
     .fewestPulses = 7,
     .mostPulses = 11,
     .pulseSpacing = 0.012f,
     .pulseLength = 0.008f},
}};
} // namespace

void CricketsGenerator::onPrepare() {
    airNoiseLeft_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    airNoiseRight_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    airLeft_.setBandpass(1200.0f, 0.5f, sampleRate());
    airRight_.setBandpass(1300.0f, 0.5f, sampleRate());
    field_.prepare(sampleRate(), 1.4f);
    field_.setDecay(0.9f, 6000.0f);
    swell_.prepare(1.5f, controlRate());
}

void CricketsGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x63726963ULL);
    for (std::size_t i = 0; i < crickets_.size(); ++i) {
        Cricket& cricket = crickets_[i];
        cricket.species = &kSpecies[random_.chance(0.65f) ? 0 : 1];
        const Species& species = *cricket.species;
        cricket.carrierHz = random_.range(species.lowHz, species.highHz);
        cricket.basePeriod = random_.range(species.shortestPeriod, species.longestPeriod);
        cricket.chirpPeriod = cricket.basePeriod;
        cricket.pulses =
            species.fewestPulses +
            static_cast<int>(random_.next() % static_cast<std::uint32_t>(species.mostPulses -
                                                                         species.fewestPulses + 1));
        // Equal loudness per singer whatever its duty cycle; the far ones a good deal softer.
        const float dutyCycle =
            static_cast<float>(cricket.pulses) * species.pulseLength / cricket.chirpPeriod;
        const float distance = i < kNear ? random_.range(1.0f, 2.5f) : random_.range(5.0f, 12.0f);
        cricket.gain = 0.004f / std::sqrt(dutyCycle) / distance;
        cricket.chirpSeconds = static_cast<float>(cricket.pulses) * species.pulseSpacing;
        cricket.panner = Panner::at(random_.range(-0.95f, 0.95f));
        cricket.phase = 0.0f;
        cricket.clock = random_.range(0.0f, cricket.chirpPeriod);
        // Its own random stream and half-rate voice: each singer renders a whole block alone.
        cricket.random.reseed(seed + i, 0x63686972ULL);
        cricket.halfRate.reset();
    }
    airNoiseLeft_.reset();
    airNoiseRight_.reset();
    airLeft_.clear();
    airRight_.clear();
    field_.reset();
    top_.reset();
    swell_.reset(random_);
    onControl();
}

// The near singers come and go: one falls silent for a while, then joins in again.
void CricketsGenerator::onControl() {
    const float swell = swell_.advance(random_);
    nearGain_ = 0.7f + 0.3f * swell;
}

float CricketsGenerator::render(Cricket& cricket) {
    const Species& species = *cricket.species;
    cricket.clock += 1.0f / songRate();
    if (cricket.clock >= cricket.chirpPeriod) {
        cricket.clock = 0.0f;
        // Each period varies by up to 3% about the singer's own: neighbours drift through and
        // out of step, while each keeps its pace (and the chorus its level).
        cricket.chirpPeriod = cricket.basePeriod * cricket.random.range(0.97f, 1.03f);
    }
    if (cricket.clock >= cricket.chirpSeconds) {
        return 0.0f; // between chirps: most of the time
    }
    const auto pulse = static_cast<int>(cricket.clock / species.pulseSpacing);
    const float within = cricket.clock - static_cast<float>(pulse) * species.pulseSpacing;
    if (pulse >= cricket.pulses || within >= species.pulseLength) {
        return 0.0f;
    }
    const float window = fastSine(0.5f * within / species.pulseLength);
    cricket.phase = advancePhase(cricket.phase, cricket.carrierHz / songRate());
    const float second = fastSine(advancePhase(cricket.phase, cricket.phase));
    return cricket.gain * window * window * (fastSine(cricket.phase) + 0.2f * second);
}

// Between chirps a singer adds exact zeros for the whole chunk: only its clock moves on, by the
// same steps render() would take, so skipping the samples leaves the song bit for bit the same.
bool CricketsGenerator::restsThrough(Cricket& cricket, std::size_t frames) const {
    return cricket.clock >= cricket.chirpSeconds &&
           cricket.halfRate.skipSilence(frames, cricket.clock, 1.0f / songRate(),
                                        [&](float clock) { return clock < cricket.chirpPeriod; });
}

void CricketsGenerator::onRender(float* out, std::size_t frames) {
    StereoBlock song;
    for (std::size_t c = 0; c < crickets_.size(); ++c) {
        Cricket& cricket = crickets_[c];
        if (restsThrough(cricket, frames)) {
            continue;
        }
        const float gain = c < kNear ? nearGain_ : 1.0f;
        for (std::size_t i = 0; i < frames; ++i) {
            const float sample = gain * cricket.halfRate.next([&] { return render(cricket); });
            song.left[i] += sample * cricket.panner.left;
            song.right[i] += sample * cricket.panner.right;
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        const float left = song.left[i];
        const float right = song.right[i];
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        field_.process(left, right, wetLeft, wetRight);
        out[2 * i] =
            left + 0.5f * wetLeft + 0.0025f * airLeft_.process(airNoiseLeft_.next(random_));
        out[2 * i + 1] =
            right + 0.5f * wetRight + 0.0025f * airRight_.process(airNoiseRight_.next(random_));
    }
    top_.process(out, frames);
}

} // namespace nh::audio
