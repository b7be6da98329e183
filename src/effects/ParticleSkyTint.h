#pragma once

#include "platform/render/ParticleSystem.h"
#include "platform/scene/ScriptComponent.h"
#include "platform/sky/Sky.h"

namespace nh {

// Colours the particles its node's emitter gives off by the height of the sun: the day colour
// by day, the night colour once night has fallen, eased between them through the twilight as
// SkyTint eases a material. One emitter serves every hour, so a scene chosen at night is not
// left waiting for a night twin's emission to fade in from nothing. Particles keep the colour
// they were born with, so the live ones turn over within their lifetime.
class ParticleSkyTint final : public ScriptComponent {
public:
    Color DayColor{1, 1, 1, 1};
    Color NightColor{1, 1, 1, 1};
    Ref<Sky> sky; // the current sky when empty or no longer running

    void onActivate() override;
    void onFrame() override;
    void visitFields(FieldVisitor& v) override;

private:
    ParticleSystem* emitter_ = nullptr;
};

} // namespace nh
