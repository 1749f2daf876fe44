/*
 * Reads and writes named parameters in two separate maps, so a float and a colour may share a key.
 * Reading an absent name returns a default and adds no entry.
 */
#include "engine/ui/material.h"

namespace engine {

float Material::GetFloat(std::string_view key) const {
    auto it = floats.find(key);
    return it == floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view key, float value) {
    floats.insert_or_assign(std::string(key), value);
}

Color Material::GetColor(std::string_view key) const {
    auto it = colors.find(key);
    return it == colors.end() ? Color::Clear() : it->second;
}

void Material::SetColor(std::string_view key, Color value) {
    colors.insert_or_assign(std::string(key), value);
}

}  // namespace engine
