/*
 * Fetches cue sheets through AssetBundleLoader and passes on copies of their bytes. In-build
 * sheets are returned by the call itself, while downloaded ones reach done through the loader's
 * callback. On both paths BytesOf turns a null asset into an empty optional.
 */
#include "Common/Sounds/LoaderCueSheetSource.h"

#include <memory>
#include <utility>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/AssetBundle/AssetBundleRoute.h"
#include "engine/assets/byte_assets.h"

namespace Zavel::Common::Sounds {
namespace {

using AssetBundle::AssetBundleLoader;
using AssetBundle::AssetBundleRoute;

std::optional<ICueSheetSource::Bytes> BytesOf(const std::shared_ptr<engine::CueSheetAsset>& sheet) {
    if (!sheet) {
        return std::nullopt;
    }
    return sheet->bytes;
}

}  // namespace

std::optional<ICueSheetSource::Bytes> LoaderCueSheetSource::LoadInBuild(
    const std::string& sheetName) {
    // An in-build name without its folder still means the in-build resources, never a download.
    const std::string path = AssetBundleRoute::IsInBuild(sheetName)
                                 ? sheetName
                                 : std::string(AssetBundleRoute::InBuildPrefix) + sheetName;
    return BytesOf(AssetBundleLoader::Load<engine::CueSheetAsset>(path));
}

void LoaderCueSheetSource::LoadDownloaded(const std::string& sheetName, Done done) {
    // A missing sheet is let through as null, because SoundManager decides from its own requests
    // whether that is an error.
    AssetBundleLoader::LoadAsyncAllowNotFound<engine::CueSheetAsset>(
        sheetName, nullptr, [done = std::move(done)](std::shared_ptr<engine::CueSheetAsset> sheet) {
            done(BytesOf(sheet));
        });
}

}  // namespace Zavel::Common::Sounds
