#pragma once

#include <SDL.h>
#include <functional>
#include <string>

namespace nh::sdl {

// The sound output: 48 kHz stereo float, filled from SDL's audio thread by a render
// function. Where no sound card opens, it falls back to SDL's silent "dummy" driver so the
// program keeps running (and keeps its timing). SDL_AUDIODRIVER chooses the driver, as
// usual (e.g. "disk" to write the output to a file in tests).
class AudioDevice {
public:
    // Called on the audio thread; must fill frames * channels floats and must not block.
    using RenderFunction = std::function<void(float* interleaved, int frames)>;

    static constexpr int sampleRate = 48000;
    static constexpr int channels = 2;
    // 85 ms a callback. Each wake-up of the audio thread finds the synthesis' state gone from
    // the caches and pays a thread switch: with 21 ms callbacks the live sound cost 1.5 to 2
    // times what rendering the same sound offline costs, with 43 ms 1.2 to 1.5 times, with
    // 85 ms within a tenth of it. The price: a click or a slider is heard up to 85 ms later.
    static constexpr int framesPerBuffer = 4096;

    explicit AudioDevice(RenderFunction render); // Opens and starts playing
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return device_ != 0; }
    std::string driverName() const; // Empty when nothing opened at all
    int framesPerCallback() const { return framesPerCallback_; }
    void setPaused(bool paused);

private:
    static void callback(void* self, Uint8* stream, int bytes);
    bool openWithCurrentDriver();

    RenderFunction render_;
    bool subsystemStarted_ = false;
    bool dummyStartedDirectly_ = false; // Started without the subsystem: stop it the same way
    SDL_AudioDeviceID device_ = 0;
    int framesPerCallback_ = 0;
};

} // namespace nh::sdl
