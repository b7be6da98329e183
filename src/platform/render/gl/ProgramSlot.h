#pragma once

#include "platform/render/gl/GlProgram.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace nh::gl {

// A pass's program, made when it is first drawn with and let go once the frames have stopped
// drawing with it: the software driver keeps 0.4 to 1.4 MB for every linked program (its
// intermediate code and the machine code of every draw state it has met), so the programs of
// a scene left behind, of the title card or of a cross-fade should not stay for the night.
// A program is idle once kIdleFrames frames have been drawn and kIdleTime has passed since
// it was last drawn with; making it again and its first draw take 1 to 30 ms with the
// driver's disk cache. Every slot is swept by releaseIdle, between frames. Main thread, like
// everything on the GL.
class ProgramSlot {
public:
    static constexpr std::uint64_t kIdleFrames = 60;
    static constexpr std::chrono::seconds kIdleTime{10};

    ProgramSlot();
    ~ProgramSlot();
    ProgramSlot(const ProgramSlot&) = delete;
    ProgramSlot& operator=(const ProgramSlot&) = delete;

    bool held() const { return program_ != nullptr; }
    GlProgram& operator*() const { return *program_; }
    GlProgram* operator->() const { return program_.get(); }

    GlProgram& make(const char* vertexSource, const char* fragmentSource);
    // Counts the program as drawn with in the frame being drawn.
    void markUsed();

    // Lets every idle program go; how many went. Call it between frames: a pass that keeps
    // the program it bound last forgets it when its next frame begins.
    static int releaseIdle(std::chrono::steady_clock::time_point now);

private:
    bool idle(std::chrono::steady_clock::time_point now) const;

    std::unique_ptr<GlProgram> program_;
    std::uint64_t lastFrame_ = 0;
    std::chrono::steady_clock::time_point lastTime_{};
    ProgramSlot* next_ = nullptr; // The list of every slot, for releaseIdle
    ProgramSlot* previous_ = nullptr;
    static inline ProgramSlot* first_ = nullptr;
};

} // namespace nh::gl
