#include "effects/SkyTint.h"

#include "effects/ColorMath.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(SkyTint);

void SkyTint::visitFields(FieldVisitor& v) {
    v("m_Material", m_Material);
    v("DayColor", DayColor);
    v("NightColor", NightColor);
    v("DuskColor", DuskColor);
    v("DuskShare", DuskShare, FieldLimits::range(0, 1));
    v("sky", sky);
}

namespace {

// 0 at `from` .. 1 at `to`, flat at both ends so that no shade jumps into its change.
float eased(float from, float to, float x) {
    const float t = effects::clamp01((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

} // namespace

float SkyTint::daylight(float sunAltitude) {
    return eased(Sky::nightAltitude, Sky::dayAltitude, sunAltitude);
}

float SkyTint::dusk(float sunAltitude) {
    // Full from 3.5° below the horizon to the horizon itself; gone by 10° below and 8° above.
    return eased(-10, -3.5f, sunAltitude) * (1 - eased(0, 8, sunAltitude));
}

void SkyTint::onActivate() {
    if (!sky.get()) {
        sky = Sky::current(scene());
    }
    onFrame(); // the right shade from the first frame drawn
}

bool SkyTint::followCurrentSky(Ref<Sky>& held, Scene& scene) {
    if (!held.get() || !held->isActiveAndEnabled()) {
        held = Sky::current(scene);
    }
    return held.get() != nullptr;
}

void SkyTint::onFrame() {
    if (!followCurrentSky(sky, scene())) {
        return;
    }
    const float altitude = sky->sunAltitude();
    const Color hour = effects::lerp(NightColor, DayColor, daylight(altitude));
    m_Material->setColor("_Color", effects::lerp(hour, DuskColor, DuskShare * dusk(altitude)));
}

} // namespace nh
