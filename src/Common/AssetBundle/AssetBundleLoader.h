#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Common/AssetBundle/AnyAsset.h"
#include "Common/AssetBundle/AssetBundleIndex.h"
#include "Common/Resource/AssetBundle/AssetBundleItem.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/assets/asset_bundle.h"

namespace Zavel::Common::AssetBundle {

// Loads assets by path or catalogue id. Paths that begin with "InBuild/" (any case) come from
// the in-build bundle, opened once for the process; every other path is looked up in the local
// asset-bundle list and comes from its downloaded bundle, opened with its dependencies through
// the bundle cache. T is any type a bundle hands out (engine::Sprite, engine::TextAsset,
// engine::ObjectTemplateAsset, …). Misses give null and are reported to the server's error
// log once per path. Main thread only.
class AssetBundleLoader {
public:
    using Item = Resource::AssetBundle::AssetBundleItem;
    template <class T>
    using Callback = std::function<void(std::shared_ptr<T>)>;

    template <class T>
    static std::shared_ptr<T> Load(Item item) {
        return Load<T>(FileName(item));
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Cast<T>(DoLoad(path, Taker<T>(), false));
    }
    template <class T>
    static std::shared_ptr<T> LoadAllowNotFound(Item item) {
        return LoadAllowNotFound<T>(FileName(item));
    }
    // Reports no path that is absent from the list.
    template <class T>
    static std::shared_ptr<T> LoadAllowNotFound(std::string_view path) {
        return Cast<T>(DoLoad(path, Taker<T>(), true));
    }

    // The callback runs once, in a later frame and never inside this call, with the asset or
    // null; `checker` (may be null) counts the load from this call until after the callback.
    template <class T>
    static void LoadAsync(Item item, Utility::LoadChecker* checker, Callback<T> callback) {
        LoadAsync<T>(FileName(item), checker, std::move(callback));
    }
    template <class T>
    static void LoadAsync(std::string_view path, Utility::LoadChecker* checker,
                          Callback<T> callback) {
        StartAsync(path, checker, Taker<T>(), Erase(std::move(callback)), false);
    }
    template <class T>
    static void LoadAsyncAllowNotFound(std::string_view path, Utility::LoadChecker* checker,
                                       Callback<T> callback) {
        StartAsync(path, checker, Taker<T>(), Erase(std::move(callback)), true);
    }

    // The entry as a texture, an object template, a text or a data asset, the first kind the
    // bundle holds under the path; a miss as for Load.
    static AnyAsset LoadAny(std::string_view path);
    // The same, delivered as LoadAsync delivers.
    static void LoadAnyAsync(std::string_view path, Utility::LoadChecker* checker,
                             std::function<void(AnyAsset)> callback);

    // Whether the downloaded bundle of the path is on disk; false for every in-build path.
    static bool IsFileExist(Item item) { return IsFileExist(FileName(item)); }
    static bool IsFileExist(std::string_view path);

    // Closes the unreferenced downloaded bundles; every scene change calls it.
    static void UnloadCache();

    // The list the downloaded route looks paths up in: the local asset-bundle list unless set;
    // null sets it back to the local list.
    static void SetIndex(std::shared_ptr<const AssetBundleIndex> index);
    // Forgets the in-build bundle, so the next in-build load opens the package's file again.
    static void ForgetInBuildBundle();

    // Type-erased pieces the asynchronous loader shares.
    using ErasedTaker =
        std::function<std::shared_ptr<const void>(engine::AssetBundle&, std::string_view)>;
    using ErasedCallback = std::function<void(std::shared_ptr<const void>)>;

private:
    friend class AsyncLoader;

    static std::string FileName(Item item);

    template <class T>
    static ErasedTaker Taker() {
        return [](engine::AssetBundle& bundle, std::string_view name) {
            return std::shared_ptr<const void>(bundle.Load<T>(name));
        };
    }
    static ErasedTaker AnyTaker();
    template <class T>
    static std::shared_ptr<T> Cast(std::shared_ptr<const void> asset) {
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(std::move(asset)));
    }
    template <class T>
    static ErasedCallback Erase(Callback<T> callback) {
        if (!callback) {
            return {};
        }
        return [callback = std::move(callback)](std::shared_ptr<const void> asset) {
            callback(Cast<T>(std::move(asset)));
        };
    }

    static std::shared_ptr<const void> DoLoad(std::string_view path, const ErasedTaker& take,
                                              bool isAllowNotFound);
    static void StartAsync(std::string_view path, Utility::LoadChecker* checker, ErasedTaker take,
                           ErasedCallback callback, bool isAllowNotFound);

    // The in-build bundle and the full name of an in-build path inside it.
    static engine::AssetBundle* InBuildBundle();
    static std::string InBuildAssetName(std::string_view path);
    static const AssetBundleIndex& Index();
};

}  // namespace Zavel::Common::AssetBundle
