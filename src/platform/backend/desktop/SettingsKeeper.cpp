/*
 * Carries stored settings into the running program and reads the live state back into the same
 * settings_ object. beforeFrame counts the frames of the current scene and triggers restoreMain
 * once; observe then copies volume, window, sliders and scene after the frame. mainRestored_ links
 * the two: until it is set, observe leaves the stored sliders and scene untouched, as the scene's
 * authored values would otherwise overwrite them.
 */
#include "platform/backend/desktop/SettingsKeeper.h"

#include "platform/audio/SceneRoster.h"
#include "platform/backend/desktop/SceneCatalogue.h"
#include "platform/scene/Scene.h"
#include "platform/sound/AudioOutput.h"
#include "platform/ui/Slider.h"

#include <algorithm>

namespace nh {
namespace {

// Sliders are stored under their node's path, so renaming or moving a node loses its stored value.
template <class F> void forEachSlider(const Scene& scene, F&& f) {
    for (Slider* slider : scene.componentsOf<Slider>()) {
        f(*slider, slider->node().path());
    }
}

} // namespace

void SettingsKeeper::restoreAudio(AudioOutput& audio) const {
    audio.masterVolume = settings_.masterVolume;
    audio.paused = settings_.paused;
}

void SettingsKeeper::beforeFrame(Scene* scene, KeyState& keys) {
    if (!scene) {
        return;
    }
    if (scene->name() != sceneName_) {
        sceneName_ = scene->name();
        framesInScene_ = 0;
    }
    ++framesInScene_;
    // The count is 2 before the second frame's logic, when one frame has run. Coming back to the
    // main scene later restores nothing.
    if (framesInScene_ == 2 && sceneName_ == mainScene && !mainRestored_) {
        restoreMain(*scene, keys);
    }
}

void SettingsKeeper::restoreMain(Scene& scene, KeyState& keys) {
    mainRestored_ = true;
    forEachSlider(scene, [this](Slider& slider, const std::string& path) {
        if (auto it = settings_.sliders.find(path); it != settings_.sliders.end()) {
            // std::clamp needs its bounds in order, and a slider may run backwards, say from 1 to
            // 0.
            slider.value = std::clamp(it->second, std::min(slider.minValue, slider.maxValue),
                                      std::max(slider.minValue, slider.maxValue));
        }
    });
    const audio::SceneRoster::Entry* wanted = audio::SceneRoster::find(settings_.scene);
    // A scene that is unknown or has no node here is skipped; the sliders are already restored.
    if (!wanted || !scene.findNode("/Scenes/" + std::string(wanted->slot))) {
        return;
    }
    const auto showing = SceneCatalogue::current(scene);
    if (!showing || audio::SceneRoster::entries()[*showing].slot != wanted->slot) {
        keys.pressPhysical(wanted->key);
    }
}

const DesktopSettings& SettingsKeeper::observe(const Scene* scene, const AudioOutput& audio,
                                               const WindowState& window) {
    settings_.masterVolume = std::clamp(audio.masterVolume, 0.0f, 1.0f);
    settings_.paused = audio.paused;
    settings_.fullscreen = window.fullscreen;
    // The fullscreen size is not stored, so the last windowed size survives; zero sizes are
    // ignored.
    if (!window.fullscreen && window.width > 0 && window.height > 0) {
        settings_.windowWidth = window.width;
        settings_.windowHeight = window.height;
    }
    if (scene && mainRestored_ && scene->name() == mainScene) {
        forEachSlider(*scene, [this](Slider& slider, const std::string& path) {
            settings_.sliders[path] = slider.value;
        });
        // With no scene showing, the last one stays remembered.
        if (auto showing = SceneCatalogue::current(*scene)) {
            settings_.scene = audio::SceneRoster::entries()[*showing].slot;
        }
    }
    return settings_;
}

} // namespace nh
