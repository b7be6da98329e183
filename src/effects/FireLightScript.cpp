/*
 * Sets a light's intensity each frame from noise sampled at a random first coordinate and the
 * current time.
 */
#include "effects/FireLightScript.h"

#include "effects/ColorMath.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Random.h"

namespace nh {

NH_REGISTER_COMPONENT(FireLightScript);

void FireLightScript::visitFields(FieldVisitor& v) {
    v("minIntensity", minIntensity);
    v("maxIntensity", maxIntensity);
    v("fireLight", fireLight);
    v("random", random_);
}

void FireLightScript::onFrame() {
    random_ = random().range(0.0f, noiseRange);
    const float n = perlinNoise(random_, time());
    auto* light = fireLight->node().getComponent<Light>();
    if (!light) {
        settingError();
    }
    // lerp clamps n, so the intensity stays between the bounds; with the defaults, 0.5 gives
    // 0.375.
    light->intensity = effects::lerp(minIntensity, maxIntensity, n);
}

} // namespace nh
