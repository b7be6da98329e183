#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace nh::audio {

// The ambience scenes of the main scene in list order, each with the key code that selects it
// and the words its menu button shows. The scene generator writes the same roster into the
// main scene; a test holds the two together.
class SceneRoster {
public:
    struct Entry {
        std::string_view slot;  // the scene's name: its node under /Scenes and its preset
        std::int32_t key;       // the selector's key code
        std::string_view title; // the menu's words
    };

    static std::span<const Entry> entries();
    static const Entry* find(std::string_view slot);
};

} // namespace nh::audio
