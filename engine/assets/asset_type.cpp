/*
 * Gives asset types their names for messages and turns stored bytes back into types, refusing
 * values outside the enum.
 */
#include "engine/assets/asset_type.h"

namespace engine {

std::string_view AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Texture:
            return "texture";
        case AssetType::Sprite:
            return "sprite";
        case AssetType::Text:
            return "text";
        case AssetType::AnimationClip:
            return "animation clip";
        case AssetType::AnimatorController:
            return "animator controller";
        case AssetType::Timeline:
            return "timeline";
        case AssetType::Material:
            return "material";
        case AssetType::Font:
            return "font";
        case AssetType::Audio:
            return "audio";
        case AssetType::Data:
            return "data";
        case AssetType::ObjectTemplate:
            return "object template";
    }
    return "unknown";
}

std::optional<AssetType> AssetTypeFromValue(std::uint8_t value) {
    // Relies on the enum running from 1 to 11 without gaps: 7 gives Material, 0 and 12 give
    // nothing. A type added after ObjectTemplate needs the upper bound moved, or bundles holding
    // it are refused.
    if (value < static_cast<std::uint8_t>(AssetType::Texture) ||
        value > static_cast<std::uint8_t>(AssetType::ObjectTemplate)) {
        return std::nullopt;
    }
    return static_cast<AssetType>(value);
}

}  // namespace engine
