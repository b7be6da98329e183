/*
 * Joins the frame loop to what lives outside the scene: kept settings and mixes, the desktop's
 * media controls, on-screen notes, screenshots and scene pictures. The constructor loads the
 * settings, which size the window before an engine exists, and begin() then hands the kept sound
 * state to the engine. Each tick, beforeFrame() feeds bus and window commands in ahead of the
 * engine, and afterFrame() reads back what the engine made of them; afterDraw() runs only on ticks
 * that draw. The scene slot and the time it appeared, noted by observe(), are shared by publishing
 * and picture taking.
 */
#include "platform/backend/desktop/DesktopSession.h"

#include "platform/audio/SceneRoster.h"
#include "platform/backend/dbus/MprisService.h"
#include "platform/backend/desktop/MediaControl.h"
#include "platform/backend/desktop/SceneCatalogue.h"
#include "platform/backend/sdl/ScreenshotWriter.h"
#include "platform/render/Overlay.h"
#include "platform/render/gl/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchLayer.h"

#include <algorithm>
#include <sstream>

namespace nh {
namespace {

constexpr double pausedNoteSeconds = 10;
// The same constant is passed to show() in begin() and to withdraw() in afterFrame(), so the text
// itself identifies the note.
constexpr const char* pausedNote =
    "The sound is paused, as you left it: Space or Keypad . plays it";

// Gives an empty path when settings are not to be kept or no configuration folder is known; with a
// folder of /home/u/.config the result is /home/u/.config/nighthush/settings.json.
std::filesystem::path keptFile(const DesktopSession::Options& options, const XdgDirs& dirs,
                               const char* name) {
    const std::filesystem::path config = dirs.configHome();
    if (!options.keepSettings || config.empty()) {
        return {};
    }
    return config / "nighthush" / name;
}

std::filesystem::path artFolder(const XdgDirs& dirs) {
    const std::filesystem::path cache = dirs.cacheHome();
    // An empty folder is passed on as it is: appending to it would give the relative path
    // nighthush/scenes, under whatever the working folder is.
    return cache.empty() ? cache : cache / "nighthush" / "scenes";
}

DesktopSettings loadSettings(SettingsStore& store, std::ostream& report, std::string& problem) {
    // The store's messages are caught in a string first, so that the same text can go to the
    // report and tell the constructor whether anything was said.
    std::ostringstream said;
    DesktopSettings settings = store.load(said);
    problem = said.str();
    report << problem;
    return settings;
}

// Where the scene's menu, panels and their controls are on screen now.
std::vector<ScreenRect> controlsOnScreen(const Scene* scene, const Overlay& overlay) {
    std::vector<ScreenRect> out;
    if (!scene) {
        return out;
    }
    const int width = overlay.screenWidth(), height = overlay.screenHeight();
    for (Component* c : scene->components()) {
        if (!c->isActiveAndEnabled()) {
            continue;
        }
        // The first matching type wins, so a component adds at most one rectangle.
        if (const auto* panel = dynamic_cast<const Panel*>(c)) {
            out.push_back(layoutRect(panel->layout, width, height));
        } else if (const auto* button = dynamic_cast<const Button*>(c)) {
            out.push_back(layoutRect(button->layout, width, height));
        } else if (const auto* slider = dynamic_cast<const Slider*>(c)) {
            out.push_back(layoutRect(slider->layout, width, height));
        }
    }
    return out;
}

} // namespace

// The paths are built from dirs_, so the class must declare it ahead of store_, mixBook_ and art_:
// members are initialised in declaration order. The keeper starts on defaults and is replaced in
// the body once the file has been read.
DesktopSession::DesktopSession(const Options& options, std::ostream& report)
    : report_(report), store_(keptFile(options, dirs_, "settings.json")),
      keeper_(DesktopSettings{}), mixBook_(keptFile(options, dirs_, "mixes.json"), report),
      art_(artFolder(dirs_)) {
    std::string problem;
    keeper_ = SettingsKeeper(loadSettings(store_, report, problem));
    if (!problem.empty()) {
        // Time 0 is the start of the frame loop's clock, which is not running yet.
        note_.show("Settings could not be read: starting from the defaults", 0);
    }
    std::string why;
    mpris_ = MprisService::connect(why);
    if (options.diagnostics) {
        report_ << "media controls: " << (mpris_ ? "D-Bus name " + mpris_->name() : why) << "\n";
    }
}

DesktopSession::~DesktopSession() = default;

sdl::WindowSettings DesktopSession::windowSettings(bool fullscreen) const {
    sdl::WindowSettings settings;
    settings.width = keeper_.settings().windowWidth;
    settings.height = keeper_.settings().windowHeight;
    // Either source is enough, so a false argument does not override a kept fullscreen setting.
    settings.fullscreen = fullscreen || keeper_.settings().fullscreen;
    return settings;
}

void DesktopSession::begin(Engine& engine) {
    keeper_.restoreAudio(engine.audio());
    // A silent start could pass for a fault: say why, for as long as the title card shows.
    if (engine.audio().paused) {
        note_.show(pausedNote, 0, pausedNoteSeconds);
    }
}

void DesktopSession::beforeFrame(Engine& engine, const sdl::InputFrame& in, FrameInput& input,
                                 double now) {
    keeper_.beforeFrame(engine.scene(), input.keys);
    if (auto note = mixes_.beforeFrame(engine.scene(), input.keys)) {
        note_.show(std::move(*note), now);
    }
    std::vector<MprisService::Command> commands;
    if (mpris_) {
        mpris_->process();
        commands = mpris_->takeCommands();
        if (auto volume = mpris_->takeVolume()) {
            engine.audio().masterVolume = static_cast<float>(*volume);
        }
    }
    // The sign gives the direction and the size the count: -2 adds two Previous commands, behind
    // those already taken from the bus.
    for (int i = 0; i < std::abs(in.sceneSteps); ++i) {
        commands.push_back(in.sceneSteps > 0 ? MprisService::Command::Next
                                             : MprisService::Command::Previous);
    }
    if (in.stopRequested) {
        commands.push_back(MprisService::Command::Stop);
    }
    for (auto command : commands) {
        MediaControl::apply(command, engine.scene(), keeper_.settings().scene, engine.audio(),
                            input.keys);
    }
}

void DesktopSession::afterFrame(Engine& engine, const sdl::Window& window, Overlay& overlay,
                                double now) {
    // Must come before publish(), which looks up the slot noted here; the other way round, the
    // desktop would be told of a new scene a frame late.
    observe(engine, window, now);
    publish(engine);
    if (!engine.audio().paused) {
        note_.withdraw(pausedNote); // once the sound plays, the note would mislead
    }
    if (note_.showing(now)) { // the controls are looked for only while there is a note
        note_.draw(overlay, now, controlsOnScreen(engine.scene(), overlay));
    }
}

void DesktopSession::observe(Engine& engine, const sdl::Window& window, double now) {
    const sdl::WindowMetrics& metrics = window.frameMetrics();
    const DesktopSettings& settings =
        keeper_.observe(engine.scene(), engine.audio(),
                        {metrics.widthPoints, metrics.heightPoints, window.isFullscreen()});
    store_.update(settings, now, report_);

    // Stays empty when there is no scene or the catalogue does not know it.
    std::string slot;
    if (const Scene* scene = engine.scene()) {
        if (auto index = SceneCatalogue::current(*scene)) {
            slot = audio::SceneRoster::entries()[*index].slot;
        }
    }
    // The time moves only when the slot changes, so now minus showingSince_ is the scene's age:
    // noted at 12 s, it is 3 s old at 15 s.
    if (slot != showingSlot_) {
        showingSlot_ = slot;
        showingSince_ = now;
    }
}

void DesktopSession::publish(Engine& engine) {
    if (!mpris_) {
        return;
    }
    MprisService::State state;
    state.playing = !engine.audio().paused;
    // The engine's volume is brought into the 0 to 1 range used on the bus, so 1.3 is announced as
    // 1.
    state.volume = std::clamp(engine.audio().masterVolume, 0.0f, 1.0f);
    if (const audio::SceneRoster::Entry* entry = audio::SceneRoster::find(showingSlot_)) {
        state.sceneSlot = entry->slot;
        state.title = entry->title;
        state.artUrl = art_.url(entry->slot);
    }
    // This runs every frame, so an unchanged state is stopped here.
    if (!(state == mpris_->state())) {
        mpris_->publish(state);
    }
}

void DesktopSession::afterDraw(const gl::Renderer& renderer,
                               const std::optional<std::string>& screenshot, bool menuHidden,
                               double now) {
    if (screenshot) {
        const auto target = sdl::ScreenshotWriter::destination(*screenshot, dirs_.picturesDir());
        std::string why;
        if (sdl::ScreenshotWriter::write(target, renderer.readFrame(), &why)) {
            // With an error code, absolute() reports failure to find the working folder instead of
            // throwing, and the note falls back to the path as given.
            std::error_code error; // the working folder's name, when it has gone, is unknown
            const auto shown = std::filesystem::absolute(target, error);
            note_.show("Screenshot saved to " + (error ? target : shown).string(), now);
        } else {
            note_.show("Screenshot not saved: " + why, now);
            report_ << "nighthush: the screenshot is not saved: " << why << '\n';
        }
    }
    // The frame is read back from the renderer only when a picture is wanted, not on every draw.
    if (art_.wants(showingSlot_, now - showingSince_, menuHidden)) {
        art_.save(showingSlot_, renderer.readFrame(), menuHidden);
    }
}

// Has to run while the scene is still loaded, since observe() reads it; the flush follows so that
// the last changes are included.
void DesktopSession::end(Engine& engine, const sdl::Window& window) {
    observe(engine, window, 0);
    store_.flush(report_);
}

} // namespace nh
