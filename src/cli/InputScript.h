#pragma once

#include "platform/input/KeyState.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nh {

// The simulator's scripted input: lines "FRAME ACTION ARGS", '#' starts a comment.
struct InputAction {
    enum class Kind {
        Down,
        Up,
        Tap,
        Touch,
        PointerDown,
        PointerUp,
        PointerMove,
        Call,
        Destroy,
        Dump
    };

    std::uint64_t frame = 0;
    Kind kind = Kind::Dump;
    KeyCode key = 0;
    int button = 0;
    float x = 0, y = 0;
    std::string path;
    std::string method;
    std::vector<std::string> args;
    int line = 0; // in the script, for messages
};

struct InputScript {
    std::vector<InputAction> actions; // in file order

    // The script, or a message "FILE:LINE: plain sentence" for the first bad line.
    static std::variant<InputScript, std::string> parse(const std::string& text,
                                                        const std::string& fileName);
};

} // namespace nh
