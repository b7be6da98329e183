#pragma once

#include "platform/input/KeyState.h"

#include <optional>
#include <span>
#include <string_view>

namespace nh {

class Scene;

// The ambience scenes of the main scene in list order, each with the key that selects it and
// the words the menu shows for it. The desktop's own features (remembering the last scene,
// next and previous from the media keys and the media controls) reach a scene only through
// its key, exactly as a person would.
class SceneCatalogue {
public:
    struct Entry {
        std::string_view slot;  // the node under /Scenes
        KeyCode key;            // the selector's key
        std::string_view title; // the menu's words
    };

    static std::span<const Entry> entries();
    static const Entry* find(std::string_view slot);

    // The index of the scene showing in `scene`: the catalogued node under /Scenes that is
    // active; nothing when none is (a special mode, another scene file).
    static std::optional<std::size_t> current(const Scene& scene);
    // The entry `steps` places after (or before, when negative) `from`, round the list.
    static const Entry& stepped(std::size_t from, int steps);
};

} // namespace nh
