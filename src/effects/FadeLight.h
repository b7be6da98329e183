#pragma once

#include "platform/render/Light.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Dims a light linearly from intensity 4 at its creation to 0 after `maxTime` seconds.
class FadeLight final : public ScriptComponent {
public:
    static constexpr float startIntensity = 4;

    Ref<Light> lightToDim;
    float maxTime = 30;

    void onCreate() override;
    void onFrame() override;
    void visitFields(FieldVisitor& v) override;

private:
    float mEndTime = 0;
    float mStartTime = 0;
};

} // namespace nh
