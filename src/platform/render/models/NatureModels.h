#pragma once

#include "platform/render/models/MeshData.h"

namespace nh::models {

// Plants, stone, water plants, hills and clouds. Standing models have their base at y = 0 and
// are about one unit tall and across, so a node's scale is their size in metres.
class NatureModels {
public:
    static MeshData pine();    // Four drooping tiers of needles from 0.15 up to about 1
    static MeshData crown();   // A broadleaf canopy of five lumps, 0..1 high
    static MeshData rock();    // A faceted boulder with a flat underside
    static MeshData grass();   // A clump of eight bent blades
    static MeshData leaf();    // One big arching leaf along +z from its stalk at the origin
    static MeshData frond();   // Seven big leaves spreading 1.5 wide from 0.55 up a short stem
    static MeshData vine();    // A sagging liana from (-0.5, 1) to (0.5, 1) with small leaves
    static MeshData lilyPad(); // A disc of diameter 1 with its notch, at y = 0
    static MeshData mound();   // A smooth hill, base diameter 1, height 1
    static MeshData ridge();   // A range of rolling hills along x (-0.5..0.5), 0..1 high, facing +z
    static MeshData cloud();   // A flat-bottomed heap of puffs, 1 long, 0.45 high, 0.6 deep

    // A tuft of broad blades combed over towards -x, 0..0.8 high.
    static MeshData windGrass();
};

} // namespace nh::models
