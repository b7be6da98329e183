#pragma once

#include "platform/device/Device.h"
#include "platform/device/DeviceClock.h"
#include "platform/input/PointerState.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLibrary.h"

#include <memory>
#include <string>
#include <vector>

namespace nh {

// Runs the engine without a window: fixed frame times (frame n at n × dt), a recording device
// and a clock that is either fixed at a start or the real one. Deterministic for a seed.
class HeadlessDriver {
public:
    struct Options {
        double dt = 1.0 / 60.0;
        std::uint64_t seed = 0;
        std::optional<LocalDateTime> clock; // nothing: the real clock
    };

    explicit HeadlessDriver(Options options);
    HeadlessDriver() : HeadlessDriver(Options{}) {}
    ~HeadlessDriver();

    Engine& engine() { return *engine_; }
    RecordingDevice& device() { return device_; }
    SceneLibrary& library() { return library_; }
    Scene& scene() { return *engine_->scene(); }

    // Load scene text (or a file) as the current scene; the errors, empty on success.
    std::vector<std::string> load(const std::string& text,
                                  const std::string& fileName = "test.json");
    std::vector<std::string> loadFile(const std::string& path);

    // Input for the next frame.
    FrameInput& nextInput() { return input_; }
    void pressPhysical(KeyCode code) { input_.keys.pressPhysical(code); }
    void pressButton(KeyCode code) { input_.keys.pressButton(code); }

    // Run one frame with the pending input, then clear the key presses (held pointer buttons
    // stay held).
    void step();
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
        }
    }
    // Run every frame whose game time is at most t.
    void runUntil(double t);
    std::uint64_t framesRun() const { return framesRun_; }
    double nextFrameTime() const { return static_cast<double>(framesRun_) * options_.dt; }

private:
    Options options_;
    RecordingDevice device_;
    std::unique_ptr<DeviceClock> clock_;
    SceneLibrary library_;
    std::unique_ptr<Engine> engine_;
    FrameInput input_;
    std::uint64_t framesRun_ = 0;
};

} // namespace nh
