/*
 * Turns stage map ids into the paths of the maps' folders, which name their download groups.
 */
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader {

std::vector<std::string> StageMapIdLoader::GetAssetBundleDownloadType(
    const std::vector<std::string>& stageMapIdList) {
    std::vector<std::string> types;
    types.reserve(stageMapIdList.size());
    for (const std::string& id : stageMapIdList) {
        // Duplicate ids are kept, so result and input match index by index; an empty list gives an
        // empty result.
        types.push_back(Map("{0}", id));
    }
    return types;
}

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader
