/*
 * Forwards asynchronous asset requests to the bundle and icon-template loaders through one
 * replaceable object. Callers get that object from Current(), start a load with a checker and a
 * callback, and turn a loaded template into a scene object with InstantiateTemplate.
 */
#include "Scenes/Common/ChromeLoads.h"

#include <utility>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "engine/core/runtime.h"

namespace Zavel::Scenes::Common {

using Zavel::Common::AssetBundle::AssetBundleLoader;

namespace {

// A function-local static, so the default object exists by its first use, whatever the order of
// static initialisation.
std::shared_ptr<ChromeLoads>& current() {
    static std::shared_ptr<ChromeLoads> loads = std::make_shared<ChromeLoads>();
    return loads;
}

}  // namespace

void ChromeLoads::Sprite(const std::string& path, LoadChecker* checker,
                         Callback<const engine::Sprite> callback) {
    AssetBundleLoader::LoadAsync<const engine::Sprite>(path, checker, std::move(callback));
}

void ChromeLoads::Template(const std::string& path, LoadChecker* checker,
                           Callback<engine::ObjectTemplateAsset> callback) {
    AssetBundleLoader::LoadAsync<engine::ObjectTemplateAsset>(path, checker, std::move(callback));
}

void ChromeLoads::Clip(const std::string& path, LoadChecker* checker,
                       Callback<engine::AnimationClipData> callback) {
    AssetBundleLoader::LoadAsync<engine::AnimationClipData>(path, checker, std::move(callback));
}

void ChromeLoads::IconTemplate(IconType iconType, const ItemData& itemData, LoadChecker* checker,
                               Callback<engine::ObjectTemplateAsset> callback) {
    Zavel::Common::Resource::AssetBundle::Loader::Loader::ItemIconLoader::LoadIconTemplate(
        iconType, itemData, checker, std::move(callback));
}

ChromeLoads& ChromeLoads::Current() {
    // The reference doesn't own the object: a later Set can release it, so fetch it again for each
    // load.
    return *current();
}

void ChromeLoads::Set(std::shared_ptr<ChromeLoads> loads) {
    // Null is never stored, which lets Current() dereference without a check.
    current() = loads ? std::move(loads) : std::make_shared<ChromeLoads>();
}

engine::SceneObject* InstantiateTemplate(
    const std::shared_ptr<engine::ObjectTemplateAsset>& asset) {
    if (!asset) {
        return nullptr;
    }
    return engine::Runtime::Current().Templates().Instantiate(asset->templatePath, nullptr);
}

}  // namespace Zavel::Scenes::Common
