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
    // 43 ms a callback. Each wake-up of the audio thread finds the synthesis' state gone from
    // the caches and pays a thread switch: at 21 ms the live sound cost half as much again as
    // rendering the same sound offline, at 43 ms about as much.
    static constexpr int framesPerBuffer = 2048;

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
