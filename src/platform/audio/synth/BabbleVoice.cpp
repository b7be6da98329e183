#include "platform/audio/synth/BabbleVoice.h"

#include "platform/audio/synth/blocks/FastSine.h"

namespace nh::audio {

namespace {
constexpr float kOpenPhase = 0.3f;    // share of each glottal period the folds are open
constexpr float kRingSeconds = 0.08f; // how long the formants ring after the voice stops
} // namespace

void BabbleVoice::reset(std::uint64_t seed, float distanceGain) {
    random_.reseed(seed, 0x74616c6bULL);
    firstFormant_.clear();
    secondFormant_.clear();
    consonant_.clear();
    halfRate_.reset();
    panner_ = Panner::at(random_.range(-0.95f, 0.95f));
    gain_ = distanceGain;
    basePitchHz_ =
        random_.chance(0.5f) ? random_.range(95.0f, 140.0f) : random_.range(170.0f, 250.0f);
    pitchHz_ = basePitchHz_;
    glottalPhase_ = 0.0f;
    syllablesLeft_ = 0;
    syllableSamples_ = 0.0f;
    consonantSamples_ = 0.0f;
    ringSamples_ = 0.0f;
    glottalIncrement_ = pitchHz_ / sampleRate_;
    pauseSamples_ = random_.range(0.0f, 2.0f) * sampleRate_;
}

void BabbleVoice::nextSyllable() {
    syllableLength_ = random_.range(0.12f, 0.28f) * sampleRate_;
    syllableSamples_ = 0.0f;
    firstFormant_.setBandpass(random_.range(300.0f, 850.0f), 2.5f, sampleRate_);
    secondFormant_.setBandpass(random_.range(900.0f, 2600.0f), 3.0f, sampleRate_);
    pitchHz_ = basePitchHz_ * random_.range(0.85f, 1.2f);
    glottalIncrement_ = pitchHz_ / sampleRate_;
    consonantLevel_ = random_.chance(0.5f) ? random_.range(0.05f, 0.2f) : 0.0f;
    consonantSamples_ = random_.range(0.02f, 0.06f) * sampleRate_;
    consonant_.setBandpass(random_.range(2500.0f, 4500.0f), 1.2f, sampleRate_);
}

float BabbleVoice::next() {
    float voiced = 0.0f;
    float hiss = 0.0f;
    bool consonant = false;
    if (pauseSamples_ > 0.0f) {
        pauseSamples_ -= 1.0f;
        if (pauseSamples_ <= 0.0f) {
            syllablesLeft_ = 3 + static_cast<int>(random_.next() % 12);
            nextSyllable();
        }
        // Once the formants have rung out, a silent talker costs nothing.
        if (ringSamples_ <= 0.0f) {
            return 0.0f;
        }
        ringSamples_ -= 1.0f;
    } else {
        // The syllable's swell, refreshed every 16 samples: smooth enough, and a good deal cheaper.
        if ((static_cast<int>(syllableSamples_) & 15) == 0) {
            envelope_ = fastSine(0.5f * syllableSamples_ / syllableLength_);
        }
        const float envelope = envelope_;
        const float previous = glottalPhase_;
        glottalPhase_ = advancePhase(glottalPhase_, glottalIncrement_);
        if (glottalPhase_ < previous) {
            // A little jitter from one glottal period to the next.
            glottalIncrement_ = pitchHz_ * (1.0f + 0.01f * random_.bipolar()) / sampleRate_;
        }
        const float pulse =
            glottalPhase_ < kOpenPhase ? fastSine(0.5f * glottalPhase_ / kOpenPhase) : 0.0f;
        voiced = envelope * (pulse - 2.0f * kOpenPhase / 3.14159265f); // without its mean
        consonant = syllableSamples_ < consonantSamples_ + kRingSeconds * sampleRate_;
        if (syllableSamples_ < consonantSamples_) {
            hiss = consonantLevel_ * random_.bipolar();
        }
        syllableSamples_ += 1.0f;
        if (syllableSamples_ >= syllableLength_) {
            if (--syllablesLeft_ > 0) {
                nextSyllable();
            } else {
                pauseSamples_ = random_.range(0.3f, 3.0f) * sampleRate_;
                ringSamples_ = kRingSeconds * sampleRate_;
            }
        }
    }
    float voice = 0.6f * firstFormant_.process(voiced) + secondFormant_.process(voiced);
    if (consonant) {
        voice += consonant_.process(hiss);
    }
    return voice * gain_;
}

// In a pause, once the formants have rung out, a talker adds exact zeros for the whole chunk:
// only the pause counts down, by the same steps next() would take, so skipping the samples leaves
// the babble bit for bit the same.
bool BabbleVoice::restsThrough(std::size_t frames) {
    return pauseSamples_ > 0.0f && ringSamples_ <= 0.0f &&
           halfRate_.skipSilence(frames, pauseSamples_, -1.0f,
                                 [](float pause) { return pause > 0.0f; });
}

void BabbleVoice::render(StereoBlock& block, std::size_t frames) {
    if (restsThrough(frames)) {
        return;
    }
    for (std::size_t i = 0; i < frames; ++i) {
        const float voice = halfRate_.next([this] { return next(); });
        block.left[i] += voice * panner_.left;
        block.right[i] += voice * panner_.right;
    }
}

} // namespace nh::audio
