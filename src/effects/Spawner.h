#pragma once

#include "platform/scene/ScriptComponent.h"

#include <vector>

namespace nh {

// Clones a template chosen at random from `enemies` at its own place, first `spawnDelay`
// seconds after its start and then every `spawnTime` seconds, and plays its own particle
// systems with each spawn.
class Spawner final : public ScriptComponent {
public:
    float spawnTime = 5;
    float spawnDelay = 3;
    std::vector<Ref<SceneNode>> enemies;

    void Spawn();

    void onStart() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
