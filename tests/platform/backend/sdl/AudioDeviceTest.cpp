/*
 * Opens real SDL audio devices with drivers that need no sound hardware, chosen through
 * environment variables that must be set before the device opens. SDL calls the render callback on
 * its own thread, so the tests count calls in an atomic and wait for it with a time limit. The
 * disk driver's file then shows exactly which samples were passed on.
 */
#include "platform/backend/sdl/AudioDevice.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

namespace nh::sdl {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    // Only the pointer to the name is kept, so it must outlive this object; the string literals
    // used here do.
    void set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        ::setenv(name, value.c_str(), 1);
    }
    // Goes backwards, so that a name set twice ends with its oldest value.
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            it->second ? ::setenv(it->first, it->second->c_str(), 1) : ::unsetenv(it->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Gives up after 1000 waits of 5 ms, about 5 s, without failing; the caller has to check the
// counter itself.
void waitFor(const std::atomic<int>& counter, int target) {
    for (int attempt = 0; attempt < 1000 && counter.load() < target; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(AudioDevice, RendersInterleavedStereoFloatsThroughTheCallback) {
    const fs::path output =
        fs::temp_directory_path() / ("nh-audio-" + std::to_string(::getpid()) + ".raw");
    ScopedEnvironment environment;
    environment.set("SDL_AUDIODRIVER", "disk");
    environment.set("SDL_DISKAUDIOFILE", output.string());
    environment.set("SDL_DISKAUDIODELAY", "0");
    std::atomic<int> callbacks{0};
    {
        // Declared before the device, so it is destroyed after it: the callback still uses it
        // until the device closes. The block's end also closes the output file before it is read.
        int frameCounter = 0;
        AudioDevice device([&](float* interleaved, int frames) {
            for (int frame = 0; frame < frames; ++frame, ++frameCounter) {
                interleaved[frame * 2] = static_cast<float>(frameCounter % 1000) / 1000.0f;
                interleaved[frame * 2 + 1] = -0.5f;
            }
            ++callbacks;
        });
        ASSERT_TRUE(device.isOpen());
        EXPECT_EQ(device.driverName(), "disk");
        waitFor(callbacks, 4);
    }
    ASSERT_GE(callbacks.load(), 4);
    std::ifstream in(output, std::ios::binary);
    std::vector<float> samples(2 * 2048);
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(float)));
    ASSERT_TRUE(in.good());
    // The left channel is a ramp and the right a constant, so swapped channels, lost frames or
    // repeated ones show. Frame 1500, for instance, must hold 0.5 on the left and -0.5 on the
    // right.
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
        ASSERT_FLOAT_EQ(samples[frame * 2], static_cast<float>(frame % 1000) / 1000.0f) << frame;
        ASSERT_FLOAT_EQ(samples[frame * 2 + 1], -0.5f) << frame;
    }
    fs::remove(output);
}

TEST(AudioDevice, FallsBackToTheSilentDriverWhenNoDeviceOpens) {
    ScopedEnvironment environment;
    environment.set("SDL_AUDIODRIVER", "nh-no-such-driver");
    std::atomic<int> callbacks{0};
    AudioDevice device([&](float* interleaved, int frames) {
        std::fill(interleaved, interleaved + frames * 2, 0.0f);
        ++callbacks;
    });
    ASSERT_TRUE(device.isOpen());
    EXPECT_EQ(device.driverName(), "dummy");
    waitFor(callbacks, 1);
    EXPECT_GE(callbacks.load(), 1) << "the program's sound keeps running";
}

} // namespace
} // namespace nh::sdl
