/*
 * Reads the respawn point's world position anew at each trigger entry, so a point that has moved
 * since takes effect.
 */
#include "effects/Respawn.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(Respawn);

void Respawn::visitFields(FieldVisitor& v) {
    v("Player", Player);
    v("RespawnPoint", RespawnPoint);
}

void Respawn::onTriggerEnter(Component&) {
    const Vec3 target = RespawnPoint->worldPosition();
    Player->setWorldPosition(target);
}

} // namespace nh
