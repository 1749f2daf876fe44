/*
 * Maps a C++ type to the asset type of its bundle entries and to a function that turns an entry's
 * bytes into a shared object. The registry is filled with the engine's own decoders on first use,
 * and Find and RegisterErased then reach it under its mutex. A bundle's load calls Find, picks an
 * entry of the decoder's asset type and runs the decoder, which may in turn load a texture from
 * the same bundle. A decoder reports failure by throwing, and the bundle catches it.
 */
#include "engine/assets/asset_decoders.h"

#include <map>
#include <mutex>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_description.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/byte_assets.h"
#include "engine/assets/font_asset.h"
#include "engine/assets/material_asset.h"
#include "engine/assets/object_template_asset.h"
#include "engine/assets/sprite_description.h"
#include "engine/core/runtime.h"
#include "engine/render/render_error.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_codec.h"

namespace engine {
namespace {

using ErasedDecoder = std::function<std::shared_ptr<const void>(const AssetSource&)>;

struct Registry {
    std::mutex mutex;
    // Decoders are shared, so one returned by Find stays usable after the lock is released, even
    // when a registration for the same type replaces it meanwhile.
    std::map<std::type_index, std::shared_ptr<const AssetDecoders::Erased>> decoders;
};

std::string_view TextOf(const AssetSource& source) {
    return {reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()};
}

TexturePtr TextureNamed(const AssetSource& source, const std::string& textureName) {
    // Going through the bundle's own Load lets all sprites and materials that name one texture
    // share a single decoded object. A texture that already failed gives null again without
    // another attempt.
    TexturePtr texture = source.bundle.Load<Texture>(textureName);
    if (!texture) {
        throw AssetError("its texture '" + textureName + "' is not in the bundle or unreadable");
    }
    return texture;
}

template <class T>
std::shared_ptr<T> Bytes(const AssetSource& source) {
    auto asset = std::make_shared<T>();
    asset->name = source.objectName;
    // The bytes are copied because the source is only a span into the bundle's memory, which
    // Unload frees while the asset may live on.
    asset->bytes.assign(source.bytes.begin(), source.bytes.end());
    return asset;
}

template <class T>
void Put(std::map<std::type_index, std::shared_ptr<const AssetDecoders::Erased>>& decoders,
         AssetType type, AssetDecoder<T> decode) {
    decoders[typeid(T)] = std::make_shared<AssetDecoders::Erased>(AssetDecoders::Erased{
        type,
        [decode = std::move(decode)](const AssetSource& source) -> std::shared_ptr<const void> {
            return decode(source);
        }});
}

void PutEngineDecoders(Registry& registry) {
    auto& d = registry.decoders;
    Put<Texture>(d, AssetType::Texture, [](const AssetSource& source) {
        try {
            return DecodeTexture(source.bytes, std::string(source.objectName));
        } catch (const RenderError& e) {
            throw AssetError(e.what());
        }
    });
    // typeid ignores a top-level const, so this decoder is also the one found for a load of plain
    // Sprite.
    Put<const Sprite>(d, AssetType::Sprite, [](const AssetSource& source) {
        SpriteDescription description = ParseSpriteDescription(TextOf(source));
        if (description.texture.empty()) {
            throw AssetError("the sprite names no texture");
        }
        return MakeSprite(description, TextureNamed(source, description.texture),
                          std::string(source.objectName));
    });
    Put<MaterialAsset>(d, AssetType::Material, [](const AssetSource& source) {
        auto material = std::make_shared<MaterialAsset>(ParseMaterialDescription(TextOf(source)));
        material->name = source.objectName;
        if (!material->textureName.empty()) {
            material->texture = TextureNamed(source, material->textureName);
        }
        return material;
    });
    Put<FontAsset>(d, AssetType::Font, [](const AssetSource& source) {
        return std::make_shared<FontAsset>(FontAsset{
            std::string(source.objectName), SingleDescriptionValue(TextOf(source), "resource")});
    });
    // The path is checked against the registered templates only while a runtime exists, since they
    // are reached through it; without one any path is accepted here.
    Put<ObjectTemplateAsset>(d, AssetType::ObjectTemplate, [](const AssetSource& source) {
        std::string path = SingleDescriptionValue(TextOf(source), "template");
        // A bundle made for other code would otherwise fail only when the template is used.
        if (Runtime::Exists() && !Runtime::Current().Templates().Has(path)) {
            throw AssetError("no object template is registered under '" + path + "'");
        }
        return std::make_shared<ObjectTemplateAsset>(
            ObjectTemplateAsset{std::string(source.objectName), std::move(path)});
    });
    Put<TextAsset>(d, AssetType::Text, Bytes<TextAsset>);
    Put<DataAsset>(d, AssetType::Data, Bytes<DataAsset>);
    Put<CueSheetAsset>(d, AssetType::Audio, Bytes<CueSheetAsset>);
    Put<AnimationClipData>(d, AssetType::AnimationClip, Bytes<AnimationClipData>);
    Put<AnimatorControllerData>(d, AssetType::AnimatorController, Bytes<AnimatorControllerData>);
    Put<TimelineData>(d, AssetType::Timeline, Bytes<TimelineData>);
}

// Filled on first use rather than by static initialisers, which a static library may drop.
Registry& TheRegistry() {
    static Registry registry;
    // A static local is initialised once while other threads wait, so the filling takes no lock.
    // The comma expression gives the void call a value to initialise with.
    static const bool filled = (PutEngineDecoders(registry), true);
    (void)filled;
    return registry;
}

}  // namespace

std::shared_ptr<const AssetDecoders::Erased> AssetDecoders::Find(std::type_index type) {
    Registry& registry = TheRegistry();
    // The lock covers the lookup alone. Decoding runs after it is released, so a sprite's decoder
    // can come back here for its texture without deadlocking on the non-recursive mutex.
    std::lock_guard lock(registry.mutex);
    auto it = registry.decoders.find(type);
    return it == registry.decoders.end() ? nullptr : it->second;
}

void AssetDecoders::RegisterErased(std::type_index type, AssetType assetType, ErasedDecoder f) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.decoders[type] = std::make_shared<Erased>(Erased{assetType, std::move(f)});
}

}  // namespace engine
