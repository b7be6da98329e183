#pragma once

// What a mesh or sprite is made of. Colours are sRGB with straight alpha, as an artist picks
// them; the renderer lights in linear space.

#include <cstdint>
#include <glm/glm.hpp>

namespace nh::render {

enum class ShaderKind : std::uint8_t {
    Lit,      // "_Color" x texture, lit by the frame's lights, fogged
    Unlit,    // "_Color" x texture, no lighting (glows, silhouettes)
    Water,    // Two scrolling textures ("_MainTex", "_MainTex2") over "_Color", sun glints
    Gradient, // "_Color1" at the mesh's bottom (uv.y = 0) to "_Color2" at its top, unlit;
              // a "_MainTex" shades it lighter and darker by "grain"
    Sprite,   // Texture alpha x "_Color", unlit, always blended
};

// Textures are generated at start-up; none is read from a file.
enum class TextureKind : std::uint8_t {
    None,     // Plain white
    SoftDisc, // Round, soft-edged: glows, sparks, fireflies, motes
    Streak,   // Thin vertical line fading at both ends: rain
    Flake,    // Six-armed soft star: snow
    Leaf,     // Pointed oval with a midrib
    Ring,     // Thin circle: bubbles
    Noise,    // Tileable grey value noise: ground, clouds, water
    Ripples,  // Tileable concentric rings: water surfaces
};

struct TextureTransform {
    glm::vec2 offset{0.0f}; // Texture units, added after scaling; animate it to scroll
    glm::vec2 scale{1.0f};  // Repeats across the mesh's uv range
};

struct Material {
    ShaderKind shader = ShaderKind::Lit;
    glm::vec4 color{1.0f};                    // "_Color": sRGB, alpha 0..1 (below 1 blends)
    glm::vec4 color1{0.0f, 0.0f, 0.0f, 1.0f}; // "_Color1": gradient bottom
    glm::vec4 color2{1.0f};                   // "_Color2": gradient top
    TextureKind texture = TextureKind::None;  // "_MainTex"
    TextureTransform mainTex;                 // "_MainTex" offset and scale
    TextureKind texture2 = TextureKind::None; // "_MainTex2", used by Water only
    TextureTransform mainTex2;                // "_MainTex2" offset and scale
    float emission = 0.0f;                    // 0..1: share of "_Color" that ignores lighting
    float glint = 16.0f;                      // Water: sharpness of the sun's and moon's glints
    float grain = 0.0f;                       // Gradient: how far "_MainTex" shades it, 0..1
};

} // namespace nh::render
