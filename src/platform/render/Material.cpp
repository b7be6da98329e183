/*
 * Looks up and changes a material's named properties, kept in one map per kind. Reading an absent
 * name returns a neutral default without adding it. Writes differ by kind: an absent colour is
 * added, an absent texture is not.
 */
#include "platform/render/Material.h"

namespace nh {

bool Material::hasProperty(std::string_view property) const {
    // A name found in just one of the maps is enough, whatever its kind.
    return colors.contains(property) || textures.contains(property) || numbers.contains(property);
}

Color Material::color(std::string_view property) const {
    auto it = colors.find(property);
    return it == colors.end() ? Color{1, 1, 1, 1} : it->second;
}

void Material::setColor(std::string_view property, Color c) {
    auto it = colors.find(property);
    if (it == colors.end()) {
        // A std::string key is built only on insertion; the maps' transparent comparison lets find
        // take the string_view directly.
        colors.emplace(std::string(property), c);
    } else {
        it->second = c;
    }
}

Vec2 Material::textureOffset(std::string_view property) const {
    auto it = textures.find(property);
    return it == textures.end() ? Vec2{0, 0} : it->second.offset;
}

void Material::setTextureOffset(std::string_view property, Vec2 offset) {
    // Inserting here would make hasProperty true for a texture the material lacks.
    if (auto it = textures.find(property); it != textures.end()) {
        it->second.offset = offset;
    }
}

Vec2 Material::textureScale(std::string_view property) const {
    auto it = textures.find(property);
    return it == textures.end() ? Vec2{1, 1} : it->second.scale;
}

void Material::setTextureScale(std::string_view property, Vec2 scale) {
    if (auto it = textures.find(property); it != textures.end()) {
        it->second.scale = scale;
    }
}

} // namespace nh
