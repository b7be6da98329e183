/*
 * Builds the street from two layers: traffic computed at half the output rate, and voices,
 * sparrows, steps and horn mixed in at the full rate. onRender counts down samples to start
 * vehicles, steps and horns; onControl moves each active vehicle and derives its pitch, gain, pan
 * and air filter, which renderVehicle reads. computeTraffic makes both ears at once but returns
 * only the left, leaving the right in trafficSampleRight_. The dry mix and a street reverb are
 * summed last, then low-passed as a whole block.
 */
#include "platform/audio/synth/CityGenerator.h"

#include "platform/audio/synth/blocks/FastSine.h"
#include "platform/audio/synth/blocks/FastTanh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace nh::audio {

namespace {
constexpr float kSpeedOfSound = 343.0f;
}

void CityGenerator::onPrepare() {
    bedNoiseLeft_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    bedNoiseRight_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    // These filters run inside computeTraffic, so they are tuned to trafficRate(); tuned to
    // sampleRate(), their corners would land an octave too low.
    bedLeft_.setLowpass(1500.0f, 0.6f, trafficRate());
    bedRight_.setLowpass(1600.0f, 0.6f, trafficRate());
    bedDrift_.prepare(15.0f, controlRate());
    tyresLeft_.setBandpass(1000.0f, 0.5f, trafficRate());
    tyresRight_.setBandpass(1100.0f, 0.5f, trafficRate());
    hornFilter_.setCutoff(1500.0f, sampleRate());
    for (auto& voice : passersBy_) {
        voice.prepare(sampleRate());
    }
    steps_.prepare(sampleRate());
    sparrows_.prepare(sampleRate(), 3, 2.5f, 3.0f, 7.0f);
    for (auto& idler : idlers_) {
        idler.presence.prepare(20.0f, controlRate());
    }
    street_.prepare(sampleRate(), 2.0f);
    street_.setDecay(1.4f, 3000.0f);
}

void CityGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x63697479ULL);
    bedNoiseLeft_.reset();
    bedNoiseRight_.reset();
    bedLeft_.clear();
    trafficLeft_.reset();
    trafficRight_.reset();
    tyresLeft_.clear();
    tyresRight_.clear();
    bedRight_.clear();
    bedDrift_.reset(random_);
    for (auto& vehicle : vehicles_) {
        vehicle.active = false;
        vehicle.airLeft.reset();
        vehicle.airRight.reset();
    }
    samplesToVehicle_ = random_.range(0.5f, 3.0f) * sampleRate();
    // The fixed starting order and a turn of zero make the first vehicle reshuffle the lanes from
    // the same state after each reset.
    laneOrder_ = {0, 1, 2, 3};
    laneTurn_ = 0;
    samplesToHorn_ = random_.range(10.0f, 40.0f) * sampleRate();
    hornSamplesLeft_ = 0.0f;
    hornFilter_.reset();
    for (std::size_t i = 0; i < passersBy_.size(); ++i) {
        passersBy_[i].reset(seed * 17 + i, random_.range(0.5f, 1.0f));
    }
    steps_.clear();
    sparrows_.reset(seed + 3);
    for (auto& idler : idlers_) {
        idler.hz = random_.range(95.0f, 140.0f);
        idler.phase = random_.uniform();
        idler.presence.reset(random_);
    }
    samplesToStep_ = random_.range(1.0f, 5.0f) * sampleRate();
    stepsLeft_ = 0.0f;
    street_.reset();
    top_.reset();
    onControl();
}

void CityGenerator::startVehicle(Vehicle& vehicle) {
    vehicle.active = true;
    vehicle.t = 0.0f;
    vehicle.speed = random_.range(8.0f, 16.0f);
    vehicle.duration = random_.range(6.0f, 10.0f);
    // Lanes near and far take turns (in a shuffled order), so that every minute of traffic holds
    // about the same mix of loud and distant passes.
    constexpr std::array<float, 4> kLanes = {4.5f, 8.0f, 13.0f, 21.0f};
    // Every fourth vehicle reshuffles from the last slot down, swapping each with itself or an
    // earlier one, so each lane comes up once in a round of four.
    if (laneTurn_ % kLanes.size() == 0) {
        for (std::size_t i = kLanes.size() - 1; i > 0; --i) {
            std::swap(laneOrder_[i], laneOrder_[random_.next() % (i + 1)]);
        }
    }
    vehicle.closest = kLanes[laneOrder_[laneTurn_++ % kLanes.size()]] * random_.range(0.85f, 1.15f);
    vehicle.direction = random_.chance(0.5f) ? 1.0f : -1.0f;
    vehicle.engineHz = random_.range(70.0f, 150.0f);
}

// Position, Doppler, 1/r level and air absorption move at control rate.
void CityGenerator::onControl() {
    bedGain_ = 0.12f * (1.0f + 0.25f * bedDrift_.advance(random_));
    const float controlSeconds = 1.0f / controlRate();
    for (auto& idler : idlers_) {
        idler.gain = 0.06f * (0.6f + 0.4f * idler.presence.advance(random_));
    }
    for (auto& vehicle : vehicles_) {
        if (!vehicle.active) {
            continue;
        }
        // The vehicle passes the listener halfway through: at 12 m/s for 8 s, x runs from -48 to
        // 48. Since closest is at least 3.8 m, distance never reaches zero in the divisions below.
        const float x = vehicle.speed * (vehicle.t - 0.5f * vehicle.duration);
        const float distance = std::sqrt(x * x + vehicle.closest * vehicle.closest);
        // speed * x / distance is the speed away from the listener: negative on approach, which
        // raises the pitch by up to about 5% at 16 m/s, and positive afterwards, which lowers it.
        const float doppler = kSpeedOfSound / (kSpeedOfSound + vehicle.speed * x / distance);
        vehicle.increment = vehicle.engineHz * doppler / trafficRate();
        // Half a sine cycle rises from silence, peaks at the midpoint and falls again, so a pass
        // is close to silent by the time active is cleared.
        const float fade = fastSine(0.5f * std::clamp(vehicle.t / vehicle.duration, 0.0f, 0.999f));
        vehicle.gain = 5.0f * fade / distance;
        vehicle.pan = vehicle.direction * x / (std::fabs(x) + vehicle.closest);
        // Farther vehicles sound duller: 5 m gives the 12000 Hz ceiling, 20 m gives 3000 Hz, and
        // 40 m or more stays at 1500 Hz.
        const float absorption = std::clamp(60000.0f / distance, 1500.0f, 12000.0f);
        vehicle.airLeft.setCutoff(absorption, trafficRate());
        vehicle.airRight.setCutoff(absorption, trafficRate());
        vehicle.t += controlSeconds;
        vehicle.active = vehicle.t < vehicle.duration;
    }
}

void CityGenerator::renderVehicle(Vehicle& vehicle, float noiseLeft, float noiseRight, float& left,
                                  float& right) {
    // A distant vehicle is all tyre roar: its engine is only heard (and computed) when it is near.
    float engine = 0.0f;
    // Gain is 5 * fade / distance, so beyond about 33 m the engine is skipped and its phase waits
    // where it stopped.
    if (vehicle.gain > 0.15f) {
        vehicle.phase = advancePhase(vehicle.phase, vehicle.increment);
        engine = 0.25f * cubicClip(2.0f * fastSine(vehicle.phase));
    }
    // The two weights sum to one: a pan of -1 gives 0.95 left and 0.05 right.
    const float toLeft = 0.5f - 0.45f * vehicle.pan;
    left += vehicle.gain * toLeft * vehicle.airLeft.lowpass(0.9f * noiseLeft + engine);
    right += vehicle.gain * (1.0f - toLeft) * vehicle.airRight.lowpass(0.9f * noiseRight + engine);
}

float CityGenerator::renderHorn() {
    if (hornSamplesLeft_ <= 0.0f) {
        samplesToHorn_ -= 1.0f;
        if (samplesToHorn_ <= 0.0f) {
            hornLength_ = random_.range(0.3f, 0.8f) * sampleRate();
            hornSamplesLeft_ = hornLength_;
            hornHz_ = random_.range(380.0f, 480.0f);
            // Counted down only while no horn sounds, so this is the pause after the horn now
            // starting, 4 to 15 s.
            samplesToHorn_ = random_.range(4.0f, 15.0f) * sampleRate();
        }
        // Feeds in silence so the last horn rings out through the filter, until the tail falls
        // below 1e-7.
        return std::fabs(hornFilter_.value()) > 1e-7f ? hornFilter_.lowpass(0.0f) : 0.0f;
    }
    hornSamplesLeft_ -= 1.0f;
    const float envelope = fastSine(0.5f * (1.0f - hornSamplesLeft_ / hornLength_));
    hornPhase_ = advancePhase(hornPhase_, hornHz_ / sampleRate());
    const float tones = fastTanh(4.0f * fastSine(hornPhase_)) +
                        fastTanh(4.0f * fastSine(advancePhase(hornPhase_, 0.25f * hornPhase_)));
    return hornFilter_.lowpass(0.03f * envelope * tones);
}

void CityGenerator::step() {
    samplesToStep_ -= 1.0f;
    if (samplesToStep_ > 0.0f) {
        return;
    }
    if (stepsLeft_ <= 0.0f) {
        // The count is fractional and runs down past zero: 6.4 gives seven steps, after which the
        // next walker gets a new place and level.
        stepsLeft_ = random_.range(6.0f, 20.0f);
        stepPan_ = random_.range(-0.9f, 0.9f);
        stepLevel_ = random_.logRange(0.08f, 0.3f);
    }
    stepsLeft_ -= 1.0f;
    steps_.trigger({.amplitude = stepLevel_ * random_.range(0.7f, 1.0f),
                    .attack = 0.0f,
                    .decay = random_.range(0.015f, 0.04f),
                    .centre = random_.range(1500.0f, 4000.0f),
                    .q = 1.0f,
                    .pan = stepPan_});
    stepPan_ = std::clamp(stepPan_ + random_.range(-0.06f, 0.06f), -1.0f, 1.0f);
    samplesToStep_ = (stepsLeft_ > 0.0f ? random_.range(0.45f, 0.55f) : random_.range(1.0f, 4.0f)) *
                     sampleRate();
}

// The traffic (bed, vehicles, idling engines) at its own half rate: it holds little above 10 kHz.
float CityGenerator::computeTraffic() {
    // The distant traffic and the passing tyres are one roar per ear, filtered two ways.
    const float roarLeft = bedNoiseLeft_.next(random_);
    const float roarRight = bedNoiseRight_.next(random_);
    float left = bedGain_ * bedLeft_.process(roarLeft);
    float right = bedGain_ * bedRight_.process(roarRight);
    // Every tyre roars through the same band: one filter per ear serves all vehicles.
    const float noiseLeft = tyresLeft_.process(roarLeft);
    const float noiseRight = tyresRight_.process(roarRight);
    for (auto& vehicle : vehicles_) {
        if (vehicle.active) {
            renderVehicle(vehicle, noiseLeft, noiseRight, left, right);
        }
    }
    for (auto& idler : idlers_) {
        idler.phase = advancePhase(idler.phase, idler.hz / trafficRate());
        const float buzz = idler.gain * cubicClip(4.0f * fastSine(idler.phase));
        left += buzz;
        right += 0.8f * buzz;
    }
    // The right ear's HalfRate picks this up instead of computing again, which would advance the
    // filters and phases twice.
    trafficSampleRight_ = right;
    return left;
}

void CityGenerator::onRender(float* out, std::size_t frames) {
    StereoBlock voices;
    for (auto& voice : passersBy_) {
        voice.render(voices, frames);
    }
    sparrows_.render(voices, frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samplesToVehicle_ -= 1.0f;
        if (samplesToVehicle_ <= 0.0f) {
            for (auto& vehicle : vehicles_) {
                if (!vehicle.active) {
                    startVehicle(vehicle);
                    break;
                }
            }
            // Restarts even when all five vehicles are busy; that arrival is then dropped.
            samplesToVehicle_ = random_.range(0.8f, 3.5f) * sampleRate();
        }
        // The left must come first: its callback computes the traffic sample that the right one
        // then reads.
        float left = voices.left[i] + trafficLeft_.next([this] { return computeTraffic(); });
        float right = voices.right[i] + trafficRight_.next([this] { return trafficSampleRight_; });
        step();
        steps_.process(random_, left, right);
        const float horn = renderHorn();
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        // The horn enters the reverb on the left only, leaning the same way as its dry levels of
        // 0.3 and 0.1.
        street_.process(left * 0.5f + horn, right * 0.5f, wetLeft, wetRight);
        out[2 * i] = left + 0.3f * horn + 0.3f * wetLeft;
        out[2 * i + 1] = right + 0.1f * horn + 0.3f * wetRight;
    }
    top_.process(out, frames);
}

} // namespace nh::audio
