#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

// A material as authored: named float and colour parameters and an optional texture of the
// same bundle. Its description form:
//   texture <the texture entry's name>
//   float <parameter> <value>
//   color <parameter> <r> <g> <b> <a>
// The UI and render layers turn it into their own drawing settings.
struct MaterialAsset {
    std::string name;
    std::string textureName;  // empty: none
    TexturePtr texture;       // set when loaded from a bundle
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

// Reads the description (name and texture are left to the caller). Throws AssetError for an
// unknown key, a parameter given twice, a second texture or a line without its numbers.
MaterialAsset ParseMaterialDescription(std::string_view text);
std::string FormatMaterialDescription(const MaterialAsset& material);

}  // namespace engine
