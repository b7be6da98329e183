#pragma once

#include "platform/backend/desktop/DesktopSettings.h"
#include "platform/input/KeyState.h"

#include <string>

namespace nh {

class Scene;
struct AudioOutput;

struct WindowState {
    int width = 0; // points
    int height = 0;
    bool fullscreen = false;
};

// Brings the stored settings back and follows what changes. The audio output is restored
// before the first frame; the mixer's sliders and the last scene once the main scene has run
// its first frame, the scene by its key going down, exactly as if the user had pressed it.
// Only what can be seen changes the settings: sliders of another scene file, a special mode
// with no scene showing or a fullscreen window leave the stored values alone.
class SettingsKeeper {
public:
    static constexpr const char* mainScene = "Main";

    explicit SettingsKeeper(DesktopSettings stored) : settings_(std::move(stored)) {}

    void restoreAudio(AudioOutput& audio) const;
    // Before a frame's logic, with the keys of the frame.
    void beforeFrame(Scene* scene, KeyState& keys);
    // After the frame: the settings as they now stand.
    const DesktopSettings& observe(const Scene* scene, const AudioOutput& audio,
                                   const WindowState& window);

    const DesktopSettings& settings() const { return settings_; }

private:
    void restoreMain(Scene& scene, KeyState& keys);

    DesktopSettings settings_;
    std::string sceneName_; // the scene of the previous frame
    int framesInScene_ = 0;
    bool mainRestored_ = false;
};

} // namespace nh
