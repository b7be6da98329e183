#include "platform/render/gl/DriverMemory.h"

#include "platform/process/HeapTrim.h"

#include <epoxy/gl.h>

namespace nh::gl {

void DriverMemory::programMade() {
    framesSinceProgram_ = 0;
}

void DriverMemory::frameDrawn() {
    const auto now = std::chrono::steady_clock::now();
    bool trim = now - lastTrim_ >= kTrimSeconds;
    if (framesSinceProgram_ >= 0 && ++framesSinceProgram_ >= kIdleFrames) {
        glReleaseShaderCompiler();
        framesSinceProgram_ = -1;
        trim = true;
    }
    lastFrame_ = now;
    drawnSinceTrim_ = !trim;
    if (trim) {
        HeapTrim::giveBackFreePages();
        lastTrim_ = now;
    }
}

void DriverMemory::frameSkipped() {
    const auto now = std::chrono::steady_clock::now();
    if (drawnSinceTrim_ && now - lastFrame_ >= kRestSeconds) {
        HeapTrim::giveBackFreePages();
        lastTrim_ = now;
        drawnSinceTrim_ = false;
    }
}

} // namespace nh::gl
