#pragma once

#include "platform/render/models/MeshData.h"

namespace nh::models {

// Animals, each facing +z (the whale +x, the way it swims) and about one unit long.
class CreatureModels {
public:
    // A songbird: round body at the origin, head, short beak, folded wings, cocked tail and
    // legs down to a perch at y = -0.3.
    static MeshData bird();
    static MeshData wing(); // A swept wing along +x from its root at the origin
    // A whale along x, head at +0.5, raised flukes out to -0.6, long dark flippers below.
    static MeshData whale();
    // The same whale's pale pleated throat, drawn over its body.
    static MeshData whaleBelly();
    static MeshData frog(); // A sitting frog, base at y = 0, eyes up
    // A small fish along x like the whale, head at +0.5, a forked tail out to -0.5.
    static MeshData fish();
};

} // namespace nh::models
