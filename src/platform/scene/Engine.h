#pragma once

#include "platform/device/Device.h"
#include "platform/device/DeviceClock.h"
#include "platform/input/KeyState.h"
#include "platform/input/PointerState.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/sound/AudioOutput.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nh {

class Overlay;

// The frame loop around one current scene. Each frame:
//   fix the key state → pending start hooks → frame hooks (over a snapshot: components enabled
//   during the pass wait for the next frame) → due routine steps → due timer calls → overlay
//   hooks → end-of-frame destruction → a requested scene replaces the current one.
class Engine {
public:
    Engine(Device& device, DeviceClock& clock, SceneLibrary& library);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Load a scene now, replacing the current one; false (and the old scene kept) with the
    // errors written to `errors` if the file is bad.
    bool loadScene(const SceneSource& source, std::vector<std::string>* errors = nullptr);
    bool loadSceneByName(const std::string& name, std::vector<std::string>* errors = nullptr);
    // Replace the current scene by the named one at the end of this frame.
    void requestScene(std::string name);
    const std::vector<std::string>& requestedScenes() const { return requestedScenes_; }
    // Why the last requested scene could not be loaded (each "file:line:column: sentence"), or
    // nothing once a requested scene has loaded; the current scene stays in that case.
    const std::vector<std::string>& requestErrors() const { return requestErrors_; }
    Scene* scene() const { return scene_.get(); }
    // Tear the current scene down, running destruction hooks.
    void unloadScene();

    // Run one frame at the given game time with the frame's delta time.
    void frame(const FrameInput& input, double gameTime, float deltaTime,
               Overlay* overlay = nullptr);

    std::uint64_t frameIndex() const { return frameIndex_; }
    double gameTime() const { return gameTime_; }
    float time() const { return static_cast<float>(gameTime_); }
    float deltaTime() const { return deltaTime_; }

    const KeyState& keys() const { return input_.keys; }
    KeyQuery keyInput() const { return KeyQuery(input_.keys, false); }
    KeyQuery physicalKeys() const { return KeyQuery(input_.keys, true); }
    const PointerState& pointer() const { return input_.pointer; }

    Device& device() const { return *device_; }
    LocalDateTime localNow() const { return clock_->now(gameTime_); }
    Random& random() { return random_; }
    Log& log() { return log_; }
    AudioOutput& audio() { return audio_; }
    SceneLibrary& library() const { return *library_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    // How much of the menu shows as the program draws it: 0 faded away for lack of input, 1 as
    // authored (always, without a window). What is marked StaysShown does not fade.
    float uiOpacity() const { return uiOpacity_; }
    void setUiOpacity(float opacity) { uiOpacity_ = opacity; }

private:
    Device* device_;
    DeviceClock* clock_;
    SceneLibrary* library_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingScene_;
    std::vector<std::string> requestedScenes_;
    std::vector<std::string> requestErrors_;
    FrameInput input_;
    std::uint64_t frameIndex_ = 0;
    bool firstFrame_ = true;
    double gameTime_ = 0;
    float deltaTime_ = 0;
    Random random_;
    Log log_;
    AudioOutput audio_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    float uiOpacity_ = 1;
};

} // namespace nh
