#include "platform/backend/sdl/AudioDevice.h"

#include <cstring>

namespace nh::sdl {

AudioDevice::AudioDevice(RenderFunction render) : render_(std::move(render)) {
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystemStarted_ || !openWithCurrentDriver()) {
        // The silent driver still runs the callback at the real rate, so sound stays timed.
        // SDL_AudioInit swaps the driver in place, whatever SDL_AUDIODRIVER asked for.
        dummyStartedDirectly_ = !subsystemStarted_;
        if (SDL_AudioInit("dummy") == 0) {
            openWithCurrentDriver();
        } else {
            dummyStartedDirectly_ = false;
        }
    }
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 0);
    }
}

AudioDevice::~AudioDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else if (dummyStartedDirectly_) {
        SDL_AudioQuit();
    }
}

bool AudioDevice::openWithCurrentDriver() {
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = channels;
    wanted.samples = framesPerBuffer;
    wanted.callback = &AudioDevice::callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the card wants behind the callback.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    framesPerCallback_ = device_ != 0 ? obtained.samples : 0;
    return device_ != 0;
}

std::string AudioDevice::driverName() const {
    const char* name = device_ != 0 ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

void AudioDevice::setPaused(bool paused) {
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    }
}

void AudioDevice::callback(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float) * channels);
    if (device->render_) {
        device->render_(reinterpret_cast<float*>(stream), frames);
    } else {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
    }
}

} // namespace nh::sdl
