#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace nh {

struct TextureProperty {
    std::string texture; // name of a procedural texture ("ripples", "noise", ...)
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
};

// A shader with named colour, texture and number properties ("_Color", "_Color1", "_MainTex").
// Held by reference it is shared by every renderer that draws with it; a renderer's own
// material is a private copy.
class Material final : public Object {
public:
    Material() = default;
    Material(std::string name, std::string shader)
        : name(std::move(name)), shader(std::move(shader)) {}

    std::string name;
    std::string shader = "lit"; // lit, unlit, water, gradient, sprite
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, TextureProperty, std::less<>> textures;
    std::map<std::string, float, std::less<>> numbers;

    bool hasProperty(std::string_view property) const;

    // A colour the material lacks reads as opaque white; writing it adds it.
    Color color(std::string_view property = "_Color") const;
    void setColor(std::string_view property, Color c);
    void setColor(Color c) { setColor("_Color", c); }

    // Offsets and scales of a texture the material lacks read as (0, 0) and (1, 1); writes to
    // it are ignored, so they never disturb the properties the material has.
    Vec2 textureOffset(std::string_view property) const;
    void setTextureOffset(std::string_view property, Vec2 offset);
    Vec2 textureScale(std::string_view property) const;
    void setTextureScale(std::string_view property, Vec2 scale);
};

} // namespace nh
