#include "platform/audio/synth/CityGenerator.h"

#include "platform/audio/synth/FastSine.h"

#include <algorithm>
#include <cmath>

namespace nh::audio {

namespace {
constexpr float kSpeedOfSound = 343.0f;
}

void CityGenerator::onPrepare() {
    bedNoiseLeft_.prepare(ColouredNoise::Colour::Brown, sampleRate());
    bedNoiseRight_.prepare(ColouredNoise::Colour::Brown, sampleRate());
    passNoise_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    bedLeft_.setLowpass(500.0f, 0.7f, sampleRate());
    bedRight_.setLowpass(550.0f, 0.7f, sampleRate());
    bedDrift_.prepare(15.0f, controlRate());
    for (auto& vehicle : vehicles_) {
        vehicle.tyres.setBandpass(700.0f, 0.6f, sampleRate());
    }
    hornFilter_.setCutoff(1500.0f, sampleRate());
    street_.prepare(sampleRate(), 2.0f);
    street_.setDecay(1.4f, 3000.0f);
}

void CityGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x63697479ULL);
    bedNoiseLeft_.reset();
    bedNoiseRight_.reset();
    passNoise_.reset();
    bedLeft_.clear();
    bedRight_.clear();
    bedDrift_.reset(random_);
    for (auto& vehicle : vehicles_) {
        vehicle.active = false;
        vehicle.tyres.clear();
        vehicle.air.reset();
    }
    samplesToVehicle_ = random_.range(0.5f, 3.0f) * sampleRate();
    samplesToHorn_ = random_.range(10.0f, 40.0f) * sampleRate();
    hornSamplesLeft_ = 0.0f;
    hornFilter_.reset();
    street_.reset();
    onControl();
}

void CityGenerator::startVehicle(Vehicle& vehicle) {
    vehicle.active = true;
    vehicle.t = 0.0f;
    vehicle.speed = random_.range(8.0f, 16.0f);
    vehicle.duration = random_.range(6.0f, 10.0f);
    vehicle.closest = random_.range(10.0f, 18.0f);
    vehicle.direction = random_.chance(0.5f) ? 1.0f : -1.0f;
    vehicle.engineHz = random_.range(30.0f, 70.0f);
}

// Position, Doppler, 1/r level and air absorption move at control rate.
void CityGenerator::onControl() {
    bedGain_ = 0.5f * (1.0f + 0.1f * bedDrift_.advance(random_));
    const float controlSeconds = 1.0f / controlRate();
    for (auto& vehicle : vehicles_) {
        if (!vehicle.active) {
            continue;
        }
        const float x = vehicle.speed * (vehicle.t - 0.5f * vehicle.duration);
        const float distance = std::sqrt(x * x + vehicle.closest * vehicle.closest);
        vehicle.doppler = kSpeedOfSound / (kSpeedOfSound + vehicle.speed * x / distance);
        const float fade = fastSine(0.5f * std::clamp(vehicle.t / vehicle.duration, 0.0f, 0.999f));
        vehicle.gain = 2.0f * fade / distance;
        vehicle.pan = vehicle.direction * x / (std::fabs(x) + vehicle.closest);
        vehicle.air.setCutoff(std::clamp(30000.0f / distance, 800.0f, 8000.0f), sampleRate());
        vehicle.t += controlSeconds;
        vehicle.active = vehicle.t < vehicle.duration;
    }
}

float CityGenerator::renderVehicle(Vehicle& vehicle, float noise) {
    vehicle.phase = advancePhase(vehicle.phase, vehicle.engineHz * vehicle.doppler / sampleRate());
    const float engine = std::tanh(2.0f * fastSine(vehicle.phase));
    return vehicle.gain * vehicle.air.lowpass(0.6f * vehicle.tyres.process(noise) + 0.15f * engine);
}

float CityGenerator::renderHorn() {
    if (hornSamplesLeft_ <= 0.0f) {
        samplesToHorn_ -= 1.0f;
        if (samplesToHorn_ <= 0.0f) {
            hornLength_ = random_.range(0.3f, 0.8f) * sampleRate();
            hornSamplesLeft_ = hornLength_;
            hornHz_ = random_.range(380.0f, 480.0f);
            samplesToHorn_ = random_.range(20.0f, 60.0f) * sampleRate();
        }
        return hornFilter_.lowpass(0.0f);
    }
    hornSamplesLeft_ -= 1.0f;
    const float envelope = fastSine(0.5f * (1.0f - hornSamplesLeft_ / hornLength_));
    hornPhase_ = advancePhase(hornPhase_, hornHz_ / sampleRate());
    const float tones = std::tanh(4.0f * fastSine(hornPhase_)) +
                        std::tanh(4.0f * fastSine(advancePhase(hornPhase_, 0.25f * hornPhase_)));
    return hornFilter_.lowpass(0.01f * envelope * tones);
}

void CityGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        samplesToVehicle_ -= 1.0f;
        if (samplesToVehicle_ <= 0.0f) {
            for (auto& vehicle : vehicles_) {
                if (!vehicle.active) {
                    startVehicle(vehicle);
                    break;
                }
            }
            samplesToVehicle_ = random_.range(1.5f, 4.0f) * sampleRate();
        }
        float left = bedGain_ * bedLeft_.process(bedNoiseLeft_.next(random_));
        float right = bedGain_ * bedRight_.process(bedNoiseRight_.next(random_));
        const float noise = passNoise_.next(random_);
        for (auto& vehicle : vehicles_) {
            if (vehicle.active) {
                const float sample = renderVehicle(vehicle, noise);
                const float toLeft = 0.5f - 0.45f * vehicle.pan;
                left += sample * toLeft;
                right += sample * (1.0f - toLeft);
            }
        }
        const float horn = renderHorn();
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        street_.process(left * 0.5f + horn, right * 0.5f + horn, wetLeft, wetRight);
        out[2 * i] = left + 0.3f * horn + 0.3f * wetLeft;
        out[2 * i + 1] = right + 0.3f * horn + 0.3f * wetRight;
    }
}

} // namespace nh::audio
