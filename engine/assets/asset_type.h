#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The kind of an entry in an asset bundle. The values are stored in bundle files: never
// renumber them.
enum class AssetType : std::uint8_t {
    Texture = 1,        // PNG bytes
    Sprite = 2,         // a sprite description naming a texture of the same bundle
    Text = 3,           // text or bytes as authored
    AnimationClip = 4,  // decoded by the animation layer
    AnimatorController = 5,
    Timeline = 6,
    Material = 7,        // a material description
    Font = 8,            // a font resource name
    Audio = 9,           // cue-sheet bytes
    Data = 10,           // a data asset's bytes
    ObjectTemplate = 11  // the resource path of a template registered in code
};

// "texture", "sprite", …: for messages and the packer's documentation.
std::string_view AssetTypeName(AssetType type);
// The type of a stored value, or nothing for a value no type has.
std::optional<AssetType> AssetTypeFromValue(std::uint8_t value);

}  // namespace engine
