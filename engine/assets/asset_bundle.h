#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/asset_bundle_request.h"
#include "engine/assets/asset_load_request.h"
#include "engine/assets/asset_type.h"
#include "engine/assets/bundle_reader.h"

namespace engine {

class InOrderCompletion;
class JobQueue;

// An opened bundle file: named assets, taken out by name and type. A name is the entry's full
// path ("assets/_zavel/…/scrollbar.png"), its file name or its file name without extension, in
// any case. Assets are decoded on first load and shared by later loads; they belong to whoever
// holds them, so they outlive the bundle's Unload. Main thread only, apart from the opening.
class AssetBundle {
public:
    // When the bundle's textures are decoded: by their first load, on the main thread, or on
    // the opening's worker, so that the load finds them ready. The second suits bundles that
    // hold one picture, which is all that anyone opens them for.
    enum class TextureDecoding { OnFirstLoad, WhileOpening };

    // Opens on a worker thread; the request's result waits for it when read early. Opens that
    // decode while opening share a few workers, yet each is done (IsDone) only after those
    // asked before it, in the order of one queue.
    static std::shared_ptr<AssetBundleRequest> OpenFileAsync(
        std::filesystem::path path, TextureDecoding decoding = TextureDecoding::OnFirstLoad);
    static std::shared_ptr<AssetBundleRequest> OpenBytesAsync(std::vector<std::uint8_t> bytes,
                                                              std::string name = "in memory");

    AssetBundle(const AssetBundle&) = delete;

    const std::string& Name() const { return name; }
    // Every entry's full name, lower-cased, once each, in the bundle's order.
    std::vector<std::string> AssetNames() const;

    // The asset decoded as T, or null when the bundle has no entry of T's kind under that name,
    // when the entry cannot be decoded (logged) or when the bundle is unloaded (logged). Throws
    // std::logic_error for a type that no decoder is registered for.
    template <class T>
    std::shared_ptr<T> Load(std::string_view assetName) {
        return std::const_pointer_cast<T>(
            std::static_pointer_cast<const T>(LoadErased(typeid(T), assetName)));
    }
    // Takes the asset out now and hands it over in the next frame: the request is done and
    // `onLoaded` runs then (with null where Load gives null).
    template <class T>
    std::shared_ptr<AssetLoadRequest<T>> LoadAsync(
        std::string_view assetName, std::function<void(std::shared_ptr<T>)> onLoaded = {}) {
        auto request = std::make_shared<AssetLoadRequest<T>>(Load<T>(assetName));
        DeferToNextFrame([request, onLoaded = std::move(onLoaded)] {
            request->done = true;
            if (onLoaded) {
                onLoaded(request->asset);
            }
        });
        return request;
    }

    // Closes the bundle and frees its bytes. Assets already taken out stay alive.
    void Unload();
    bool IsUnloaded() const { return unloaded; }

private:
    AssetBundle(std::string name, BundleContents contents);
    static AssetBundleRequest::Outcome Open(std::string name,
                                            std::function<std::vector<std::uint8_t>()> read,
                                            TextureDecoding decoding);
    // `order`, when given, makes the request done in its turn of it.
    static std::shared_ptr<AssetBundleRequest> OpenOn(
        JobQueue& queue, InOrderCompletion* order,
        std::function<AssetBundleRequest::Outcome()> open);
    static void DeferToNextFrame(std::function<void()> work);

    // Keeps every texture entry that decodes; one that does not is left to its first load,
    // which logs why on the main thread.
    void DecodeTextures();
    std::shared_ptr<const void> LoadErased(std::type_index type, std::string_view assetName);
    std::optional<std::uint32_t> Find(std::string_view assetName, AssetType type) const;

    std::string name;
    BundleContents contents;
    std::vector<std::string> objectNames;  // per entry: file name without extension, case kept
    // Entry indices by lower-cased full name, and by file name with and without extension.
    std::unordered_map<std::string, std::vector<std::uint32_t>> byFullName;
    std::unordered_map<std::string, std::vector<std::uint32_t>> byShortName;
    std::map<std::pair<std::uint32_t, std::type_index>, std::shared_ptr<const void>> loaded;
    bool unloaded = false;
};

}  // namespace engine
