#pragma once

#include "platform/backend/desktop/MixBook.h"
#include "platform/backend/desktop/MixControls.h"
#include "platform/backend/desktop/SceneArt.h"
#include "platform/backend/desktop/ScreenNote.h"
#include "platform/backend/desktop/SettingsKeeper.h"
#include "platform/backend/desktop/SettingsStore.h"
#include "platform/backend/desktop/XdgDirs.h"
#include "platform/backend/sdl/Window.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace nh {

class Engine;
class MprisService;
class Overlay;
struct FrameInput;
namespace gl {
class Renderer;
}

// What makes the program a good citizen of the desktop, around the frame loop: the settings
// and saved mixes it keeps between runs, the media controls on the session bus and the media
// keys, screenshots in the pictures folder with a note on screen. The frame loop calls one hook at
// each point.
class DesktopSession {
public:
    struct Options {
        bool keepSettings = true; // false: the stored settings are neither read nor written
        bool diagnostics = false;
    };

    DesktopSession(const Options& options, std::ostream& report);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // The window as it was left; `fullscreen` from the command line wins.
    sdl::WindowSettings windowSettings(bool fullscreen) const;
    void begin(Engine& engine);
    // After the window's input became the frame's input, before the frame's logic.
    void beforeFrame(Engine& engine, const sdl::InputFrame& in, FrameInput& input, double now);
    // After the frame's logic, before drawing.
    void afterFrame(Engine& engine, const sdl::Window& window, Overlay& overlay, double now);
    // After drawing, with the screenshot the scene asked for in this frame, if any.
    void afterDraw(const gl::Renderer& renderer, const std::optional<std::string>& screenshot,
                   bool menuHidden, double now);
    void end(Engine& engine, const sdl::Window& window);

private:
    void observe(Engine& engine, const sdl::Window& window, double now);
    void publish(Engine& engine);

    std::ostream& report_;
    XdgDirs dirs_;
    SettingsStore store_;
    SettingsKeeper keeper_;
    MixBook mixBook_;
    MixControls mixes_{mixBook_};
    SceneArt art_;
    ScreenNote note_;
    std::unique_ptr<MprisService> mpris_;
    std::string showingSlot_;
    double showingSince_ = 0;
};

} // namespace nh
