/*
 * Turns the sun's altitude into a share of daylight each frame and gives the emitter the colour
 * that far from night to day.
 */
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
    // Looked up before the onFrame call below, which sets no colour without an emitter.
    emitter_ = node().getComponent<ParticleSystem>();
    if (!sky.get()) {
        sky = Sky::current(scene());
    }
    onFrame(); // the first particles are born in the right colour
}

void ParticleSkyTint::onFrame() {
    if (!SkyTint::followCurrentSky(sky, scene()) || !emitter_) {
        return;
    }
    emitter_->color = effects::lerp(NightColor, DayColor, SkyTint::daylight(sky->sunAltitude()));
}

} // namespace nh
