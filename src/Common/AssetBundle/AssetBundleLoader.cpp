/*
 * Resolves a path to an asset either in the in-build bundle or in a downloaded bundle found
 * through the current index. DoLoad picks the route and opens what is needed, then a type-erased
 * taker pulls the asset out, so one path serves every asset type; StartAsync hands the same pieces
 * to AsyncLoader. The index and the in-build bundle are process-wide state without locks, created
 * on first use and replaced by SetIndex and ForgetInBuildBundle.
 */
#include "Common/AssetBundle/AssetBundleLoader.h"

#include <unordered_map>

#include "Common/AssetBundle/AssetBundleRoute.h"
#include "Common/AssetBundle/AsyncLoader.h"
#include "Common/AssetBundle/implement/AssetBundleCache.h"
#include "Common/AssetBundle/implement/AssetBundleListIndex.h"
#include "Common/AssetBundle/implement/ListedBundle.h"
#include "Common/AssetBundle/implement/TakenBundles.h"
#include "Common/Resource/AssetBundle/AssetBundleItemFileNameManager.h"
#include "engine/assets/byte_assets.h"
#include "engine/assets/object_template_asset.h"
#include "engine/assets/package_folder.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/text/case.h"

namespace Zavel::Common::AssetBundle {

namespace {

std::shared_ptr<const AssetBundleIndex>& CurrentIndex() {
    static std::shared_ptr<const AssetBundleIndex> index =
        std::make_shared<implement::AssetBundleListIndex>();
    return index;
}

// `opened` is kept apart from `bundle` so that a failed open is remembered too: opened with a null
// bundle means later calls return null without trying or logging again.
struct InBuild {
    bool opened = false;
    std::shared_ptr<engine::AssetBundle> bundle;
    // Lower-cased path below the resource root, without extension -> the full asset name.
    std::unordered_map<std::string, std::string> names;
};

InBuild& InBuildState() {
    static InBuild state;
    return state;
}

constexpr std::string_view ResourceRoot = "assets/_zavel/resources/";

// Builds the lookup key of a full asset name: "assets/_zavel/resources/ui/icon.png" gives
// "ui/icon". A dot counts as an extension only after the last slash, so "v1.2/icon" stays whole.
// Letter case is left as it is.
std::string NameKey(const std::string& assetName) {
    const auto slash = assetName.rfind('/');
    const auto dot = assetName.rfind('.');
    std::string key = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                          ? assetName.substr(0, dot)
                          : assetName;
    // Removes the root wherever it occurs, not just at the front; each pass shortens the key, so
    // the loop ends.
    for (auto at = key.find(ResourceRoot); at != std::string::npos; at = key.find(ResourceRoot)) {
        key.erase(at, ResourceRoot.size());
    }
    return key;
}

}  // namespace

std::string AssetBundleLoader::FileName(Item item) {
    return Resource::AssetBundle::AssetBundleItemFileNameManager::GetFileName(item);
}

void AssetBundleLoader::SetIndex(std::shared_ptr<const AssetBundleIndex> index) {
    // Null becomes a fresh local-list index, so Index() can dereference the pointer without a
    // test.
    CurrentIndex() = index ? std::move(index) : std::make_shared<implement::AssetBundleListIndex>();
}

// The reference is good only until the next SetIndex, which may drop the last owner of the index.
const AssetBundleIndex& AssetBundleLoader::Index() {
    return *CurrentIndex();
}

void AssetBundleLoader::ForgetInBuildBundle() {
    InBuild& state = InBuildState();
    if (state.bundle) {
        state.bundle->Unload();
    }
    // Clears the names and the opened flag along with the bundle; without that the next load would
    // not open the file again.
    state = InBuild{};
}

engine::AssetBundle* AssetBundleLoader::InBuildBundle() {
    InBuild& state = InBuildState();
    if (!state.opened) {
        state.opened = true;
        const auto request =
            engine::AssetBundle::OpenFileAsync(engine::PackageFolder::InBuildBundlePath());
        state.bundle = request->Bundle();
        if (!state.bundle) {
            engine::Log::Error(request->Error());
            return nullptr;
        }
        for (const std::string& name : state.bundle->AssetNames()) {
            // Names that differ only in extension share a key, and the last one listed wins: after
            // "ui/a.png" and "ui/a.txt", "ui/a" stands for the second.
            state.names[NameKey(name)] = name;
        }
    }
    return state.bundle.get();
}

std::string AssetBundleLoader::InBuildAssetName(std::string_view path) {
    const InBuild& state = InBuildState();
    const auto it = state.names.find(engine::ToLowerInvariant(path));
    // The names are filled by InBuildBundle, so that must run first. A path without an entry falls
    // back to the route's own asset name.
    return it != state.names.end() ? it->second : std::string(AssetBundleRoute::AssetName(path));
}

std::shared_ptr<const void> AssetBundleLoader::DoLoad(std::string_view path,
                                                      const ErasedTaker& take,
                                                      bool isAllowNotFound) {
    if (AssetBundleRoute::IsInBuild(path)) {
        engine::AssetBundle* bundle = InBuildBundle();
        return bundle ? take(*bundle, InBuildAssetName(path)) : nullptr;
    }
    const std::string downloadPath = AssetBundleRoute::DownloadPath(path);
    const auto listed = implement::ListedBundle::Find(Index(), downloadPath);
    using Status = implement::ListedBundle::Status;
    // isAllowNotFound silences this case alone; a listed bundle that cannot be used or opened is
    // still reported.
    if (listed.status == Status::NotListed) {
        if (!isAllowNotFound) {
            implement::ReportNotListed(downloadPath);
        }
        return nullptr;
    }
    if (listed.status != Status::Listed) {
        implement::ReportBundleNotFound(downloadPath);
        return nullptr;
    }
    // Declared at this level so that it outlives the take() at the end, which reads from the
    // bundles taken here.
    implement::TakenBundles taken;
    std::vector<std::shared_ptr<engine::AssetBundleRequest>> dependencies;
    // Requests every dependency before asking any for its bundle, so one open need not finish
    // before the next is requested.
    for (const auto& file : listed.dependencyFiles) {
        dependencies.push_back(taken.Take(file));
    }
    for (const auto& request : dependencies) {
        // The result is ignored: a dependency that gives no bundle does not stop the load, and
        // only the main bundle below decides whether it fails.
        request->Bundle();
    }
    const auto bundle = taken.Take(listed.entry.file)->Bundle();
    if (!bundle) {
        implement::ReportBundleNotFound(downloadPath);
        return nullptr;
    }
    return take(*bundle, AssetBundleRoute::AssetName(path));
}

void AssetBundleLoader::StartAsync(std::string_view path, Utility::LoadChecker* checker,
                                   ErasedTaker take, ErasedCallback callback,
                                   bool isAllowNotFound) {
    // The path is copied into a string because the load goes on after this call, when the caller's
    // view may no longer be valid.
    AsyncLoader::LoadAsync(std::string(path), checker, std::move(take), std::move(callback),
                           isAllowNotFound);
}

AssetBundleLoader::ErasedTaker AssetBundleLoader::AnyTaker() {
    return [](engine::AssetBundle& bundle, std::string_view name) -> std::shared_ptr<const void> {
        // Wraps the object with its type, since the erased pointer alone could not tell the
        // receiver which of the four kinds was found.
        auto found = [](std::shared_ptr<const void> object, std::type_index type) {
            return std::make_shared<const AnyAsset>(AnyAsset{std::move(object), type});
        };
        // The order of the tries decides the result: a name that loads both as a texture and as a
        // text comes back as the texture.
        if (auto texture = bundle.Load<engine::Texture>(name)) {
            return found(std::move(texture), typeid(engine::Texture));
        }
        if (auto objectTemplate = bundle.Load<engine::ObjectTemplateAsset>(name)) {
            return found(std::move(objectTemplate), typeid(engine::ObjectTemplateAsset));
        }
        if (auto text = bundle.Load<engine::TextAsset>(name)) {
            return found(std::move(text), typeid(engine::TextAsset));
        }
        if (auto data = bundle.Load<engine::DataAsset>(name)) {
            return found(std::move(data), typeid(engine::DataAsset));
        }
        return nullptr;
    };
}

AnyAsset AssetBundleLoader::LoadAny(std::string_view path) {
    // The cast is valid only because AnyTaker returns an AnyAsset; with the taker of a single type
    // the same pointer would be misread. A miss gives an empty AnyAsset.
    auto asset = std::static_pointer_cast<const AnyAsset>(DoLoad(path, AnyTaker(), false));
    return asset ? *asset : AnyAsset{};
}

void AssetBundleLoader::LoadAnyAsync(std::string_view path, Utility::LoadChecker* checker,
                                     std::function<void(AnyAsset)> callback) {
    ErasedCallback erased;
    // Without a callback `erased` stays empty, so the receiver can still test for it; a wrapper
    // around an empty function would look callable and throw when run.
    if (callback) {
        erased = [callback = std::move(callback)](std::shared_ptr<const void> asset) {
            auto any = std::static_pointer_cast<const AnyAsset>(std::move(asset));
            callback(any ? *any : AnyAsset{});
        };
    }
    StartAsync(path, checker, AnyTaker(), std::move(erased), false);
}

// Looks at the list and the file system without opening the bundle, so true says that the file is
// there, not that its content is whole.
bool AssetBundleLoader::IsFileExist(std::string_view path) {
    const AssetBundleIndex& index = Index();
    const auto entry =
        index.Find(index.KeyOf(engine::ToLowerInvariant(AssetBundleRoute::DownloadPath(path))));
    std::error_code error;
    // An entry with an empty hash has no usable record and counts as absent. The error_code
    // overload makes a file system failure read as false instead of throwing.
    return entry && !entry->hash.empty() && std::filesystem::exists(entry->file, error);
}

void AssetBundleLoader::UnloadCache() {
    implement::AssetBundleCache::UnloadAll();
}

}  // namespace Zavel::Common::AssetBundle
