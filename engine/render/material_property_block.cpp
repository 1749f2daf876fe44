/*
 * Both kinds of value go through Put and Find, which scan a list of name and value pairs for an
 * exact name. Put overwrites an entry it finds, so a name occurs at most once per list and Find's
 * first match is the only one.
 */
#include "engine/render/material_property_block.h"

#include <algorithm>

namespace engine {
namespace {
template <class T>
void Put(std::vector<std::pair<std::string, T>>& values, std::string_view name, T value) {
    auto it = std::find_if(values.begin(), values.end(),
                           [&](const auto& entry) { return entry.first == name; });
    if (it == values.end()) {
        values.emplace_back(std::string(name), value);
    } else {
        it->second = value;
    }
}

template <class T>
std::optional<T> Find(const std::vector<std::pair<std::string, T>>& values, std::string_view name) {
    auto it = std::find_if(values.begin(), values.end(),
                           [&](const auto& entry) { return entry.first == name; });
    // A name never set gives an empty optional, distinct from a stored 0.
    return it == values.end() ? std::nullopt : std::optional<T>(it->second);
}
}  // namespace

// Floats and colours have separate lists, so one name can hold both.
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    Put(floats, name, value);
}

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
    Put(colors, name, value);
}

std::optional<float> MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return Find(floats, name);
}

std::optional<Color> MaterialPropertyBlock::GetColor(std::string_view name) const {
    return Find(colors, name);
}

}  // namespace engine
