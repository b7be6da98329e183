/*
 * Links every slot into one list as it is constructed, so that releaseIdle can drop the programs
 * whose last markUsed lies far enough back in both frames and time.
 */
#include "platform/render/gl/ProgramSlot.h"

#include "platform/render/gl/DriverMemory.h"

namespace nh::gl {

ProgramSlot::ProgramSlot() : next_(first_) {
    if (first_) {
        first_->previous_ = this;
    }
    first_ = this;
}

ProgramSlot::~ProgramSlot() {
    (previous_ ? previous_->next_ : first_) = next_;
    if (next_) {
        next_->previous_ = previous_;
    }
}

GlProgram& ProgramSlot::make(const char* vertexSource, const char* fragmentSource) {
    // The old program goes before the new one is built, so the two are never held together.
    program_.reset();
    program_ = std::make_unique<GlProgram>(vertexSource, fragmentSource);
    lastFrame_ = DriverMemory::framesDrawn();
    lastTime_ = std::chrono::steady_clock::now();
    return *program_;
}

void ProgramSlot::markUsed() {
    // Once a frame is enough: a pass may draw hundreds of times with one program.
    const std::uint64_t frame = DriverMemory::framesDrawn();
    if (frame != lastFrame_) {
        lastFrame_ = frame;
        lastTime_ = std::chrono::steady_clock::now();
    }
}

bool ProgramSlot::idle(std::chrono::steady_clock::time_point now) const {
    // At 60 frames a second, 60 frames pass in one second and the time decides; when frames are
    // rare, their count does.
    return DriverMemory::framesDrawn() - lastFrame_ >= kIdleFrames && now - lastTime_ >= kIdleTime;
}

int ProgramSlot::releaseIdle(std::chrono::steady_clock::time_point now) {
    int released = 0;
    for (ProgramSlot* slot = first_; slot; slot = slot->next_) {
        if (slot->held() && slot->idle(now)) {
            // The slot itself stays in the list, so next_ remains valid.
            slot->program_.reset();
            ++released;
        }
    }
    return released;
}

} // namespace nh::gl
