#pragma once

#include <memory>
#include <string>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "engine/assets/byte_assets.h"
#include "engine/assets/object_template_asset.h"
#include "engine/render/sprite.h"
#include "engine/text/format.h"

namespace Zavel::Common::Resource::AssetBundle::Loader {

// The asset kinds the id, frame and icon loaders hand over, and their asynchronous loads
// through the asset-bundle loader. Ids are opaque texts put into path formats as they are.
using LoadChecker = Utility::LoadChecker;
using Sprite = const engine::Sprite;
using Template = engine::ObjectTemplateAsset;
template <class T>
using Callback = Zavel::Common::AssetBundle::AssetBundleLoader::Callback<T>;

template <class T>
void LoadAsync(const std::string& path, LoadChecker* checker, Callback<T> callback) {
    Zavel::Common::AssetBundle::AssetBundleLoader::LoadAsync<T>(path, checker, std::move(callback));
}

}  // namespace Zavel::Common::Resource::AssetBundle::Loader
