#pragma once

#include "platform/render/Renderer.h"

#include <string>

namespace nh {

// A procedural mesh drawn with a material: a primitive ("plane", "cube", "sphere", "cylinder",
// "cone", "quad", "terrain") or a model ("pine", "crown", "rock", "grass", "leaf", "frond",
// "vine", "lilypad", "mound", "ridge", "cloud", "bird", "wing", "whale", "frog", "prism", "torus",
// "propeller", "flame", "tiles", "porthole", "fanguard", "fanblades", "steeringwheel"). An
// unknown name draws a cube.
class MeshRenderer final : public Renderer {
public:
    std::string mesh = "cube";

    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
