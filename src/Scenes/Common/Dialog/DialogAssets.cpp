/*
 * Turns catalogue entries into asset paths and into live template instances, reporting a missing
 * template as an exception.
 */
#include "Scenes/Common/Dialog/DialogAssets.h"

#include <stdexcept>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Scenes/Common/ChromeLoads.h"

namespace Zavel::Scenes::Common::Dialog {

using Zavel::Common::Resource::AssetBundle::AssetBundleItemTable;

// The enum value is the index into the table, so their order must agree; at() throws
// std::out_of_range for a value beyond it.
std::string AssetPath(AssetBundleItem item) {
    return std::string(AssetBundleItemTable::Entries.at(static_cast<std::size_t>(item)));
}

engine::SceneObject* InstantiateDownloadedTemplate(AssetBundleItem item) {
    auto* object = InstantiateTemplate(
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(item));
    if (!object) {
        throw std::runtime_error("the downloaded assets hold no template " + AssetPath(item));
    }
    return object;
}

}  // namespace Zavel::Scenes::Common::Dialog
