#pragma once

#include "platform/render/models/MeshData.h"

namespace nh::models {

// Animals, each facing +z (the whale +x, the way it swims) and about one unit long.
class CreatureModels {
public:
    static MeshData bird();  // A songbird's body, head, beak and tail, centred, wings apart
    static MeshData wing();  // A swept wing along +x from its root at the origin
    static MeshData whale(); // A long-finned whale along x, head at +0.5, flukes at -0.5
    static MeshData frog();  // A sitting frog, base at y = 0, eyes up
};

} // namespace nh::models
