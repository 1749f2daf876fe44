/*
 * Serves cue-sheet bytes from a single asset bundle, for in-build and downloaded names alike. Both
 * load methods use find, which opens the bundle at the first request; the destructor unloads it.
 * They differ in delivery: one returns the bytes, the other posts them to the main thread.
 */
#include "Common/Sounds/BundleCueSheetSource.h"

#include <utility>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/byte_assets.h"
#include "engine/assets/package_folder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Zavel::Common::Sounds {

std::filesystem::path BundleCueSheetSource::DefaultPath() {
    return engine::PackageFolder::Directory() / "Android" / "SoundAssetBundle.bundle";
}

BundleCueSheetSource::BundleCueSheetSource(std::filesystem::path path) : path(std::move(path)) {}

BundleCueSheetSource::~BundleCueSheetSource() {
    if (bundle) {
        bundle->Unload();
    }
}

std::optional<ICueSheetSource::Bytes> BundleCueSheetSource::LoadInBuild(
    const std::string& sheetName) {
    return find(sheetName);
}

// The posted closure owns the bytes and does not refer to this object, so it can still run after
// the source is gone.
void BundleCueSheetSource::LoadDownloaded(const std::string& sheetName, Done done) {
    // Taken out now, handed over next frame, as a download's arrival would be.
    engine::Runtime::Current().MainThread().Post(
        [bytes = find(sheetName), done = std::move(done)]() mutable { done(std::move(bytes)); });
}

std::optional<ICueSheetSource::Bytes> BundleCueSheetSource::find(const std::string& sheetName) {
    if (!opened) {
        opened = true;
        const auto request = engine::AssetBundle::OpenFileAsync(path);
        bundle = request->Bundle();
        if (!bundle) {
            engine::Log::Error("no cue sheets: " + request->Error());
        }
    }
    if (!bundle) {
        return std::nullopt;
    }
    // The sheet "Sounds/a" is looked up as the entry "Sounds/a.sheet".
    const auto asset = bundle->Load<engine::CueSheetAsset>(sheetName + ".sheet");
    if (!asset) {
        return std::nullopt;
    }
    return asset->bytes;
}

}  // namespace Zavel::Common::Sounds
