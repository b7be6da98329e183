/*
 * Turns a media command into one physical key press, or into none when the sound is already in the
 * state asked for. Play, pause and stop are decided by the output's paused flag; next and previous
 * go through step(), which finds a starting entry in the roster and presses its neighbour's key.
 */
#include "platform/backend/desktop/MediaControl.h"

#include "platform/audio/SceneRoster.h"
#include "platform/backend/desktop/SceneCatalogue.h"
#include "platform/scene/Scene.h"
#include "platform/sound/AudioOutput.h"

namespace nh {
namespace {

constexpr KeyCode pauseKey = 266; // Keypad period
constexpr KeyCode quitKey = 27;   // Escape

void step(const Scene* scene, std::string_view lastScene, int steps, KeyState& keys) {
    std::optional<std::size_t> from = scene ? SceneCatalogue::current(*scene) : std::nullopt;
    if (!from) {
        const audio::SceneRoster::Entry* last = audio::SceneRoster::find(lastScene);
        // An unknown last scene counts as entry 0, so next then presses the key of entry 1 and
        // previous wraps round to the last entry.
        from = last ? static_cast<std::size_t>(last - audio::SceneRoster::entries().data()) : 0;
    }
    keys.pressPhysical(SceneCatalogue::stepped(*from, steps).key);
}

} // namespace

void MediaControl::apply(Command command, const Scene* scene, std::string_view lastScene,
                         const AudioOutput& audio, KeyState& keys) {
    switch (command) {
    case Command::PlayPause:
        keys.pressPhysical(pauseKey);
        break;
    case Command::Play:
        if (audio.paused) {
            keys.pressPhysical(pauseKey);
        }
        break;
    case Command::Pause:
    case Command::Stop:
        if (!audio.paused) {
            keys.pressPhysical(pauseKey);
        }
        break;
    case Command::Next:
        step(scene, lastScene, 1, keys);
        break;
    case Command::Previous:
        step(scene, lastScene, -1, keys);
        break;
    case Command::Quit:
        keys.pressPhysical(quitKey);
        break;
    }
}

} // namespace nh
