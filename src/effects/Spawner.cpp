/*
 * The start hook sets up a repeating timer that calls Spawn, which clones a random template at the
 * node's own position and rotation and then starts the particle systems in the node's subtree.
 */
#include "effects/Spawner.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Random.h"

namespace nh {

NH_REGISTER_COMPONENT(Spawner);

void Spawner::visitFields(FieldVisitor& v) {
    v("spawnTime", spawnTime);
    v("spawnDelay", spawnDelay);
    v("enemies", enemies);
}

void Spawner::onStart() {
    startRepeating([this] { Spawn(); }, spawnDelay, spawnTime);
}

void Spawner::Spawn() {
    const int i = random().range(0, static_cast<int>(enemies.size()));
    if (enemies.empty()) {
        settingError();
    }
    instantiate(*enemies[static_cast<std::size_t>(i)], node().worldPosition(),
                node().worldRotation());
    // The clone has no parent, so its own systems are not among these.
    std::vector<ParticleSystem*> systems;
    // The systems are looked up at each spawn, so ones added under the node since the last spawn
    // play too.
    node().findAllInSubtree(systems, true);
    for (ParticleSystem* system : systems) {
        system->play();
    }
}

} // namespace nh
