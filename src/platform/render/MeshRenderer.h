#pragma once

#include "platform/render/Renderer.h"

#include <string>

namespace nh {

// A procedural mesh drawn with a material: "plane", "cube", "sphere", "cylinder", "cone",
// "quad" or "terrain".
class MeshRenderer final : public Renderer {
public:
    std::string mesh = "cube";

    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
