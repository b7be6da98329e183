#pragma once

#include "platform/render/Renderer.h"

#include <string>

namespace nh {

// A textured quad facing the camera, or on screen when `screenSpace` is set. `color` is the
// tint multiplied with the texture.
class SpriteRenderer final : public Renderer {
public:
    std::string sprite = "disc"; // a procedural texture name
    Color color{1, 1, 1, 1};
    bool screenSpace = false; // true: a full-screen layer (tints such as sepia)

    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
