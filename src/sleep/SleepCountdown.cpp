/*
 * Rewrites the label from the time elapsed since activation, once in the activation hook and again
 * in each frame.
 */
#include "sleep/SleepCountdown.h"

#include "platform/scene/ComponentRegistry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace nh {

NH_REGISTER_COMPONENT(SleepCountdown);

void SleepCountdown::visitFields(FieldVisitor& v) {
    v("Seconds", Seconds);
}

void SleepCountdown::onActivate() {
    startTime_ = time();
    label_ = node().getComponent<TextLabel>();
    show();
}

void SleepCountdown::onFrame() {
    show();
}

void SleepCountdown::show() {
    const float left = std::max(0.0f, Seconds - (time() - startTime_));
    // Rounds up, with 1 as the floor: 61 seconds left gives 2, 60 gives 1, and so does 0.
    const int minutes = std::max(1, static_cast<int>(std::ceil(left / 60.0f)));
    label_->text = "Sleep in " + std::to_string(minutes) + " min";
}

} // namespace nh
