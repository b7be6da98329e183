#pragma once

#include "platform/render/models/MeshData.h"

namespace nh::models {

// Made things and fire.
class ObjectModels {
public:
    static MeshData prism();     // A gable: base 1 x 1 at y = 0, ridge along x at y = 1
    static MeshData torus();     // A ring of radius 0.4 and thickness 0.16 in x/y, facing +z
    static MeshData propeller(); // Five pitched fan blades of radius 0.5 in x/y, facing +z
    static MeshData flame();     // A leaning tongue of flame, base at 0, tip at y = 1
    static MeshData tiles();     // 8 x 8 bevelled tiles over x/y -0.5..0.5, facing +z
    static MeshData porthole();  // A 1 x 1 plate in x/y with a rounded opening, set 0.12 deep
    // An airliner's wing from its root at the origin out along -z to a winglet at z = -1,
    // swept back towards +x, seen from above; the leading edge faces -x.
    static MeshData jetWing();
    // A flat heart facing +z, about 1 across, with a soft halo: uv.y runs from 1 over the
    // heart to 0 at the halo's rim, so a gradient material fades it out.
    static MeshData heart();
    // A desk fan's guard facing +z: a wire rim of radius 0.5 and spokes bowing forward from a
    // round badge to z = 0.085.
    static MeshData fanGuard();
    // Three broad, cupped, pitched fan blades of radius 0.43 round a hub, facing +z.
    static MeshData fanBlades();
    // A steering wheel facing +z: a thick rim of radius 0.48, three spokes and a padded boss.
    static MeshData steeringWheel();
};

} // namespace nh::models
