#pragma once

#include <chrono>
#include <cstdint>

namespace nh::gl {

// What the GL driver leaves in the heap. A software rasteriser keeps its compiler's library of
// built-in functions (about 6 MB) until told compiling is over, and compiles a shader variant
// with its code generator whenever a draw meets a new state: each compile frees most of what it
// took, scattered between the blocks still in use, where the heap keeps them resident (10 to
// 15 MB a scene). Programs come in bursts (at start, for a scene's new materials), so the
// compiler is let go once kIdleFrames frames pass without a new one, or kIdleTime once a
// frame or two has met the new programs' states (a slow scene draws a few frames a second, a
// still one none), and the driver rebuilds it if one comes later. The heap's free pages go back
// then, at most every kTrimSeconds while frames are drawn, and once when drawing has rested for
// kRestSeconds (a still picture, a hidden window, the sleep screen: the state a night is mostly
// spent in).
class DriverMemory {
public:
    static constexpr int kIdleFrames = 30;
    static constexpr int kFramesBeforeIdleTime = 2;
    static constexpr std::chrono::milliseconds kIdleTime{1500};
    static constexpr std::chrono::seconds kTrimSeconds{5};
    static constexpr std::chrono::seconds kRestSeconds{2};

    static void programMade();
    static void frameDrawn();   // Once per frame drawn
    static void frameSkipped(); // Once per tick that draws nothing
    static bool compilerHeld() { return framesSinceProgram_ >= 0; }
    static std::uint64_t framesDrawn() { return framesDrawn_; }

private:
    // Lets the compiler go if it is time; true if it did.
    static bool releaseIdleCompiler(std::chrono::steady_clock::time_point now);

    static inline int framesSinceProgram_ = -1; // -1: no compiler to let go
    static inline std::uint64_t framesDrawn_ = 0;
    static inline std::chrono::steady_clock::time_point lastProgram_{};
    static inline std::chrono::steady_clock::time_point lastTrim_{};
    static inline std::chrono::steady_clock::time_point lastFrame_{};
    static inline bool drawnSinceTrim_ = false;
};

} // namespace nh::gl
