#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// The time a running sleep timer has left, in whole minutes rounded up, written to the text
// label on its own node ("Sleep in 23 min"). It counts from its own activation, so it sits
// under the timer node whose count it shows.
class SleepCountdown final : public ScriptComponent {
public:
    float Seconds = 1800; // the timer's length

    void visitFields(FieldVisitor& v) override;
    void onActivate() override;
    void onFrame() override;

private:
    void show();

    float startTime_ = 0;
    Ref<TextLabel> label_;
};

} // namespace nh
