#include "platform/audio/synth/BirdChorus.h"

#include "platform/audio/synth/blocks/FastSine.h"

#include <algorithm>
#include <cmath>

namespace nh::audio {

void BirdChorus::prepare(float sampleRate, std::size_t birds, float activity, float nearest,
                         float farthest) {
    sampleRate_ = 0.5f * sampleRate; // song stays under 10 kHz: half the output rate suffices
    count_ = std::clamp<std::size_t>(birds, 1, kMaxBirds);
    activity_ = activity;
    nearest_ = nearest;
    farthest_ = farthest;
}

void BirdChorus::createSpecies(Bird& bird, float distance) {
    const float base = random_.logRange(2300.0f, 5500.0f);
    for (auto& syllable : bird.syllables) {
        syllable.startHz = base * random_.range(0.8f, 1.2f);
        syllable.endHz = std::fmin(syllable.startHz * random_.range(0.6f, 1.6f), 7000.0f);
        syllable.seconds = random_.range(0.05f, 0.25f);
        const bool trilled = random_.chance(0.65f);
        syllable.trillHz = trilled ? random_.range(20.0f, 90.0f) : 0.0f;
        syllable.trillDepth = trilled ? random_.range(0.06f, 0.22f) : 0.0f;
    }
    bird.distanceGain = 0.25f / distance;
    bird.panner = Panner::at((random_.chance(0.5f) ? 1.0f : -1.0f) * random_.range(0.35f, 1.0f));
    bird.air.setCutoff(std::clamp(14000.0f / distance, 2500.0f, 0.45f * sampleRate_), sampleRate_);
    bird.air.reset();
}

void BirdChorus::reset(std::uint64_t seed) {
    random_.reseed(seed, 0x62697264ULL);
    for (std::size_t i = 0; i < count_; ++i) {
        Bird& bird = birds_[i];
        createSpecies(bird, random_.range(nearest_, farthest_));
        bird.singing = false;
        bird.phraseLeft = 0;
        bird.samplesWaiting = random_.range(0.2f, 4.0f) / activity_ * sampleRate_;
        // Each bird sings from its own random stream, so it can render a whole block alone.
        bird.random.reseed(seed + i, 0x736f6e67ULL);
        bird.halfRate.reset();
    }
    // Whatever distances the birds drew, the chorus as a whole keeps one level: the birds' summed
    // power is that of every bird at the middle distance.
    float power = 0.0f;
    for (std::size_t i = 0; i < count_; ++i) {
        power += birds_[i].distanceGain * birds_[i].distanceGain;
    }
    const float middle = 0.25f / (0.5f * (nearest_ + farthest_));
    const float normalise =
        std::sqrt(static_cast<float>(count_) * middle * middle / std::fmax(power, 1e-12f));
    for (std::size_t i = 0; i < count_; ++i) {
        birds_[i].distanceGain *= normalise;
    }
}

void BirdChorus::startPhrase(Bird& bird) {
    bird.phraseLeft = 3 + static_cast<int>(bird.random.next() % 6);
    bird.current = 0;
    nextSyllable(bird);
}

// The grammar: the opening syllable repeats, then the phrase may turn to the second and finish
// on the third.
void BirdChorus::nextSyllable(Bird& bird) {
    if (bird.phraseLeft <= 0) {
        bird.singing = false;
        bird.samplesWaiting = bird.random.range(1.0f, 7.0f) / activity_ * sampleRate_;
        return;
    }
    if (bird.phraseLeft == 1 && bird.random.chance(0.6f)) {
        bird.current = 2;
    } else if (bird.current == 0 && bird.random.chance(0.3f)) {
        bird.current = 1;
    }
    --bird.phraseLeft;
    bird.singing = true;
    bird.t = 0.0f;
    bird.phase = 0.0f;
    bird.trillPhase = 0.0f;
    const Syllable& syllable = bird.syllables[static_cast<std::size_t>(bird.current)];
    bird.sweepHz = syllable.startHz;
    bird.sweepFactor =
        std::pow(syllable.endHz / syllable.startHz, 1.0f / (syllable.seconds * sampleRate_));
}

float BirdChorus::render(Bird& bird) {
    if (!bird.singing) {
        bird.samplesWaiting -= 1.0f;
        if (bird.samplesWaiting <= 0.0f) {
            if (bird.phraseLeft > 0) {
                nextSyllable(bird);
            } else {
                startPhrase(bird);
            }
        }
        // The air filter's tail, then nothing to compute until the next syllable.
        return std::fabs(bird.air.value()) > 1e-7f ? bird.air.lowpass(0.0f) : 0.0f;
    }
    const Syllable& syllable = bird.syllables[static_cast<std::size_t>(bird.current)];
    const float progress = bird.t / syllable.seconds;
    const float window = fastSine(0.5f * progress);
    const float trill = syllable.trillDepth * fastSine(bird.trillPhase);
    const float frequency = bird.sweepHz * (1.0f + trill);
    bird.sweepHz *= bird.sweepFactor; // an exponential sweep from the start to the end pitch
    // The second harmonic fades out on high notes, before it would pass the Nyquist frequency.
    const float harmonic = 0.3f * std::fmax(0.0f, 1.0f - frequency / 5500.0f);
    const float sample =
        (fastSine(bird.phase) + harmonic * fastSine(advancePhase(bird.phase, bird.phase))) *
        window * window;
    bird.phase = advancePhase(bird.phase, frequency / sampleRate_);
    bird.trillPhase = advancePhase(bird.trillPhase, syllable.trillHz / sampleRate_);
    bird.t += 1.0f / sampleRate_;
    if (bird.t >= syllable.seconds) {
        bird.singing = false;
        bird.samplesWaiting = bird.random.range(0.015f, 0.07f) * sampleRate_;
        if (bird.phraseLeft == 0) {
            bird.samplesWaiting = bird.random.range(1.0f, 7.0f) / activity_ * sampleRate_;
        }
    }
    return bird.air.lowpass(sample * bird.distanceGain);
}

// Between syllables, once the air filter's tail has died, a bird adds exact zeros for the whole
// chunk: only its wait counts down, by the same steps render() would take, so skipping the samples
// leaves the song bit for bit the same.
bool BirdChorus::restsThrough(Bird& bird, std::size_t frames) {
    return !bird.singing && std::fabs(bird.air.value()) <= 1e-7f &&
           bird.halfRate.skipSilence(frames, bird.samplesWaiting, -1.0f,
                                     [](float waiting) { return waiting > 0.0f; });
}

void BirdChorus::render(StereoBlock& block, std::size_t frames) {
    for (std::size_t b = 0; b < count_; ++b) {
        Bird& bird = birds_[b];
        if (restsThrough(bird, frames)) {
            continue;
        }
        for (std::size_t i = 0; i < frames; ++i) {
            const float sample = bird.halfRate.next([&] { return render(bird); });
            block.left[i] += sample * bird.panner.left;
            block.right[i] += sample * bird.panner.right;
        }
    }
}

} // namespace nh::audio
