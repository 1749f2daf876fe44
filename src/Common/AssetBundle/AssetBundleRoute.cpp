#include "Common/AssetBundle/AssetBundleRoute.h"

#include "engine/text/case.h"

namespace Zavel::Common::AssetBundle {

bool AssetBundleRoute::IsInBuild(std::string_view path) {
    return engine::ToLowerInvariant(path.substr(0, InBuildPrefix.size())) == "inbuild/";
}

std::string AssetBundleRoute::DownloadPath(std::string_view path) {
    std::string prefixed(DownloadPrefix);
    prefixed += path;
    return prefixed;
}

std::string_view AssetBundleRoute::AssetName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace Zavel::Common::AssetBundle
