#include "time/Clock.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(Clock);

namespace {

// The whole local rotation becomes a pure turn about Y. Angles are never reduced modulo 360.
void turnHand(const Ref<SceneNode>& hand, float degrees) {
    hand->setLocalEuler({0, degrees, 0});
}

constexpr double ticksPerSecond = static_cast<double>(LocalDateTime::ticksPerSecond);

} // namespace

void Clock::visitFields(FieldVisitor& v) {
    v("hoursTransform", hoursTransform);
    v("minutesTransform", minutesTransform);
    v("secondsTransform", secondsTransform);
    v("continuous", continuous);
}

void Clock::onFrame() {
    const LocalDateTime now = localNow();
    if (continuous) {
        showContinuous(now);
    } else {
        showDiscrete(now);
    }
}

void Clock::showContinuous(const LocalDateTime& now) const {
    // The time of day in each unit as a double, narrowed to float before the multiply.
    const double ticks = static_cast<double>(now.ticksSinceMidnight);
    const float hours = static_cast<float>(ticks / (ticksPerSecond * 3600.0));
    const float minutes = static_cast<float>(ticks / (ticksPerSecond * 60.0));
    const float seconds = static_cast<float>(ticks / ticksPerSecond);
    turnHand(hoursTransform, hours * degreesPerHour);
    turnHand(minutesTransform, minutes * degreesPerMinute);
    turnHand(secondsTransform, seconds * degreesPerSecond);
}

void Clock::showDiscrete(const LocalDateTime& now) const {
    turnHand(hoursTransform, static_cast<float>(now.hour) * degreesPerHour);
    turnHand(minutesTransform, static_cast<float>(now.minute) * degreesPerMinute);
    turnHand(secondsTransform, static_cast<float>(now.second) * degreesPerSecond);
}

} // namespace nh
