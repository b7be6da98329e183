#pragma once

#include "platform/audio/SceneRoster.h"

#include <cstddef>
#include <optional>

namespace nh {

class Scene;

// Where the main scene stands in the roster. The desktop's own features (remembering the last
// scene, next and previous from the media keys and the media controls) reach a scene only
// through its key, exactly as a person would.
class SceneCatalogue {
public:
    using Entry = audio::SceneRoster::Entry;

    // The index in the roster of the scene showing in `scene`: the roster's node under /Scenes
    // that is active; nothing when none is (a special mode, another scene file).
    static std::optional<std::size_t> current(const Scene& scene);
    // The entry `steps` places after (or before, when negative) `from`, round the roster.
    static const Entry& stepped(std::size_t from, int steps);
};

} // namespace nh
