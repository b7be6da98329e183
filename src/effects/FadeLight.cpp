/*
 * Fixes a start and an end time at creation, then sets the light's intensity each frame from the
 * share of time left.
 */
#include "effects/FadeLight.h"

#include "effects/ColorMath.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(FadeLight);

void FadeLight::visitFields(FieldVisitor& v) {
    v("lightToDim", lightToDim);
    v("maxTime", maxTime);
    v("mEndTime", mEndTime);
    v("mStartTime", mStartTime);
}

void FadeLight::onCreate() {
    mStartTime = time();
    mEndTime = time() + maxTime;
}

void FadeLight::onFrame() {
    Light* light = lightToDim.get();
    if (!light) {
        return;
    }
    // With maxTime 30, ten seconds in gives -20 / -30, about 0.67. Equal times would divide by
    // zero, so they count as finished.
    const float f = mEndTime == mStartTime
                        ? 0.0f
                        : effects::clamp01((time() - mEndTime) / (mStartTime - mEndTime));
    light->intensity = startIntensity * f;
}

} // namespace nh
