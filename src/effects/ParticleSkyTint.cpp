#include "effects/ParticleSkyTint.h"

#include "effects/ColorMath.h"
#include "effects/SkyTint.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(ParticleSkyTint);

void ParticleSkyTint::visitFields(FieldVisitor& v) {
    v("DayColor", DayColor);
    v("NightColor", NightColor);
    v("sky", sky);
}

void ParticleSkyTint::onActivate() {
    emitter_ = node().getComponent<ParticleSystem>();
    if (!sky.get()) {
        sky = Sky::current(scene());
    }
    onFrame(); // the first particles are born in the right colour
}

void ParticleSkyTint::onFrame() {
    // A scene entered while the one before it was still on may have taken that scene's sky,
    // which has gone with it since: follow the sky that is current now.
    if (!sky.get() || !sky->isActiveAndEnabled()) {
        sky = Sky::current(scene());
    }
    if (!emitter_ || !sky.get()) {
        return;
    }
    emitter_->color = effects::lerp(NightColor, DayColor, SkyTint::daylight(sky->sunAltitude()));
}

} // namespace nh
