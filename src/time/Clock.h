#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Turns the hour, minute and second hands to the device's local time every frame, each about
// its own local Y axis. Continuous: the hands glide, carrying the fractions of the smaller
// units. Discrete: each hand stands on whole hours, minutes and seconds.
class Clock final : public ScriptComponent {
public:
    Ref<SceneNode> hoursTransform;
    Ref<SceneNode> minutesTransform;
    Ref<SceneNode> secondsTransform;
    bool continuous = false;

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;

private:
    static constexpr float degreesPerHour = 30;
    static constexpr float degreesPerMinute = 6;
    static constexpr float degreesPerSecond = 6;

    void showContinuous(const LocalDateTime& now) const;
    void showDiscrete(const LocalDateTime& now) const;
};

} // namespace nh
