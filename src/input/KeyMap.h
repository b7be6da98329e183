#pragma once

#include "platform/input/KeyState.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nh {

// Every key code some component polls: which query it polls, which component reacts and what it
// does. Used by the help text, the simulator's key names and the tests.
class KeyMap {
public:
    enum class Query { KeyInput, Physical };
    struct Entry {
        std::string_view key; // the key's name: "Keypad5", "F12", "Menu"
        KeyCode code;
        Query query;
        std::string_view component;
        std::string_view action;
    };

    static std::span<const Entry> entries();

    // The code of a key name (case-insensitive: "K", "Keypad5", "UpArrow", "JoystickButton0",
    // "Escape") or of a decimal code; nothing for an unknown name.
    static std::optional<KeyCode> codeOf(std::string_view name);
    // The name of a code ("K"), or the code in decimal when it has no name.
    static std::string nameOf(KeyCode code);
};

} // namespace nh
