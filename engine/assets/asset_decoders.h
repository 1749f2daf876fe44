#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>

#include "engine/assets/asset_type.h"

namespace engine {

class AssetBundle;

// What a decoder is given: one entry, and its bundle for assets that refer to others in it.
struct AssetSource {
    AssetBundle& bundle;
    std::string_view name;        // the entry's full name, case kept
    std::string_view objectName;  // its file name without folders and extension, case kept
    std::span<const std::uint8_t> bytes;
};

// Throws (AssetError, or any std::exception) for bytes it cannot read.
template <class T>
using AssetDecoder = std::function<std::shared_ptr<T>(const AssetSource&)>;

// Which C++ types a bundle can hand out, and from which entries. The engine registers its own
// (Texture, Sprite, MaterialAsset, FontAsset, ObjectTemplateAsset and the byte kinds); other
// layers add theirs, as the animation layer does for clips decoded from AnimationClip entries.
// Several types may read the same kind of entry. Register at start-up, from the main thread.
class AssetDecoders {
public:
    // A later registration of the same type replaces the earlier one.
    template <class T>
    static void Register(AssetType type, AssetDecoder<T> decode) {
        RegisterErased(
            typeid(T), type,
            [decode = std::move(decode)](const AssetSource& source) -> std::shared_ptr<const void> {
                return decode(source);
            });
    }

    struct Erased {
        AssetType type;
        std::function<std::shared_ptr<const void>(const AssetSource&)> decode;
    };
    // The decoder of a type, or null when none is registered.
    static std::shared_ptr<const Erased> Find(std::type_index type);

private:
    static void RegisterErased(std::type_index type, AssetType assetType,
                               std::function<std::shared_ptr<const void>(const AssetSource&)> f);
};

}  // namespace engine
