#pragma once

#include <cstddef>
#include <cstdint>

namespace nh::audio {

// An endless stereo sound source. prepare() may allocate (main thread); reset(), setIntensity()
// and render() never do. Output depends only on the seed and the intensity changes, never on how
// the output is cut into blocks: control-rate work runs every kControlFrames frames counted from
// reset(), whatever the block size.
class Generator {
public:
    static constexpr std::size_t kControlFrames = 32;

    virtual ~Generator() = default;

    void prepare(float sampleRate);
    void reset(std::uint64_t seed);
    // Target strength 0..1 (clamped); the generator follows it with a time constant of ~2 s.
    void setIntensity(float intensity);
    // Writes (does not add) `frames` interleaved stereo frames.
    void render(float* interleavedStereo, std::size_t frames);

    float sampleRate() const { return sampleRate_; }
    // True for a source whose loudness never wanders (plain noise): nothing need ride its level.
    virtual bool steady() const { return false; }
    float controlRate() const { return sampleRate_ / static_cast<float>(kControlFrames); }

protected:
    float intensity() const { return intensity_; }

    virtual void onPrepare() = 0;
    // Lets wrappers pass a new target strength on to the generator they wrap.
    virtual void onIntensityTarget(float /*intensity*/) {}
    virtual void onReset(std::uint64_t seed) = 0;
    // Called at the start of every control period, before the period's frames are rendered.
    virtual void onControl() {}
    virtual void onRender(float* interleavedStereo, std::size_t frames) = 0;

private:
    float sampleRate_ = 48000.0f;
    float targetIntensity_ = 0.5f;
    float intensity_ = 0.5f;
    float intensitySmoothing_ = 0.0f;
    std::size_t framesToControl_ = 0;
};

} // namespace nh::audio
