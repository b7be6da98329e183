/*
 * Counts drawn frames since the last new program to decide when the shader compiler and the heap's
 * free pages are given back. programMade starts the count, and frameDrawn and frameSkipped both
 * check it; the release sets it to -1, so it happens once per burst of programs.
 */
#include "platform/render/gl/DriverMemory.h"

#include "platform/process/HeapTrim.h"

#include <epoxy/gl.h>

namespace nh::gl {

void DriverMemory::programMade() {
    framesSinceProgram_ = 0;
    lastProgram_ = std::chrono::steady_clock::now();
}

bool DriverMemory::releaseIdleCompiler(std::chrono::steady_clock::time_point now) {
    if (framesSinceProgram_ < 0) {
        return false;
    }
    const bool idle =
        framesSinceProgram_ >= kIdleFrames ||
        (framesSinceProgram_ >= kFramesBeforeIdleTime && now - lastProgram_ >= kIdleTime);
    if (!idle) {
        return false;
    }
    glReleaseShaderCompiler();
    framesSinceProgram_ = -1;
    return true;
}

void DriverMemory::frameDrawn() {
    const auto now = std::chrono::steady_clock::now();
    ++framesDrawn_;
    if (framesSinceProgram_ >= 0) {
        ++framesSinceProgram_;
    }
    // releaseIdleCompiler stays on the left: the other way round, a due trim would skip it for
    // that frame.
    const bool trim = releaseIdleCompiler(now) || now - lastTrim_ >= kTrimSeconds;
    lastFrame_ = now;
    drawnSinceTrim_ = !trim;
    if (trim) {
        HeapTrim::giveBackFreePages();
        lastTrim_ = now;
    }
}

void DriverMemory::frameSkipped() {
    const auto now = std::chrono::steady_clock::now();
    const bool released = releaseIdleCompiler(now);
    if (released || (drawnSinceTrim_ && now - lastFrame_ >= kRestSeconds)) {
        HeapTrim::giveBackFreePages();
        lastTrim_ = now;
        drawnSinceTrim_ = false;
    }
}

} // namespace nh::gl
