#include "effects/SkyTint.h"

#include "effects/ColorMath.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(SkyTint);

void SkyTint::visitFields(FieldVisitor& v) {
    v("m_Material", m_Material);
    v("DayColor", DayColor);
    v("NightColor", NightColor);
    v("sky", sky);
}

float SkyTint::daylight(float sunAltitude) {
    const float t = effects::clamp01((sunAltitude - Sky::nightAltitude) /
                                     (Sky::dayAltitude - Sky::nightAltitude));
    return t * t * (3 - 2 * t); // no kink where twilight begins or ends
}

void SkyTint::onActivate() {
    if (!sky.get()) {
        sky = Sky::current(scene());
    }
    onFrame(); // the right shade from the first frame drawn
}

void SkyTint::onFrame() {
    m_Material->setColor("_Color",
                         effects::lerp(NightColor, DayColor, daylight(sky->sunAltitude())));
}

} // namespace nh
