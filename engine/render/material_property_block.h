#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// Named shader values of one renderer, so that renderers sharing a material can still differ
// (a block's flash colour, its fade). A renderer holds a copy: read it, change it, write it back.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<Color> GetColor(std::string_view name) const;
    bool IsEmpty() const { return floats.empty() && colors.empty(); }

private:
    // A renderer holds a handful of values: a flat list beats a map.
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, Color>> colors;
};

}  // namespace engine
