/*
 * Owns the current scene, steps it through each frame and swaps it for another. Both loading
 * routes end in loadScene, which builds the replacement before giving up the current scene. A
 * request made during a frame is only stored, and frame() acts on it after the scene's last pass.
 */
#include "platform/scene/Engine.h"

#include "platform/render/Overlay.h"
#include "platform/scene/SceneLoader.h"

#include <iostream>

namespace nh {

Engine::Engine(Device& device, DeviceClock& clock, SceneLibrary& library)
    : device_(&device), clock_(&clock), library_(&library) {}

Engine::~Engine() {
    unloadScene();
}

void Engine::unloadScene() {
    if (scene_) {
        scene_->teardown();
        scene_.reset();
    }
}

bool Engine::loadScene(const SceneSource& source, std::vector<std::string>* errors) {
    SceneLoadResult result = SceneLoader(*this).load(source);
    if (!result.scene) {
        if (errors) {
            *errors = std::move(result.errors);
        }
        return false;
    }
    // The old scene goes first, destruction hooks included; then the new one comes to life.
    unloadScene();
    // The scene is installed before activation so that hooks asking the engine for its scene get
    // the new one.
    scene_ = std::move(result.scene);
    scene_->activateAll();
    return true;
}

bool Engine::loadSceneByName(const std::string& name, std::vector<std::string>* errors) {
    std::string problem;
    auto source = library_->find(name, &problem);
    if (!source) {
        if (errors) {
            errors->push_back(problem.empty() ? "no scene named \"" + name + "\"" : problem);
        }
        return false;
    }
    return loadScene(*source, errors);
}

void Engine::requestScene(std::string name) {
    // The history keeps each request, but the pending slot keeps just the latest: asking for "a"
    // then "b" in one frame loads "b".
    requestedScenes_.push_back(name);
    pendingScene_ = std::move(name);
}

void Engine::frame(const FrameInput& input, double gameTime, float deltaTime, Overlay* overlay) {
    // The first frame keeps index 0; later frames count up before their hooks run.
    if (!firstFrame_) {
        ++frameIndex_;
    }
    firstFrame_ = false;
    input_ = input;
    gameTime_ = gameTime;
    deltaTime_ = deltaTime;
    if (scene_) {
        scene_->runStartHooks();
        scene_->runFrameHooks();
        scene_->runRoutines();
        scene_->runTimers();
        // Overlay hooks run even when the caller gives no overlay, drawing into a temporary one of
        // the screen's size.
        Overlay headless(screenWidth_, screenHeight_);
        scene_->runOverlay(overlay ? *overlay : headless);
        scene_->runEndOfFrame();
    }
    if (pendingScene_) {
        // The slot is emptied before loading, so a request made by the new scene's activation
        // hooks survives until the next frame.
        std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        std::vector<std::string> errors;
        requestErrors_.clear();
        if (!loadSceneByName(name, &errors)) {
            for (const auto& e : errors) {
                std::cerr << "nighthush: cannot load scene \"" << name << "\": " << e << '\n';
            }
            requestErrors_ = std::move(errors);
        }
    }
}

} // namespace nh
