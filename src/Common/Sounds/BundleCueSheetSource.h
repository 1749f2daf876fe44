#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Common/Sounds/ICueSheetSource.h"

namespace engine {
class AssetBundle;
}

namespace Zavel::Common::Sounds {

// Cue sheets packed into one bundle of the package, each entry named by its sheet name plus
// ".sheet": both the in-build sheets and, until downloaded content carries them, the
// downloaded ones. The bundle is opened on first use; a missing or damaged bundle is reported
// once and every load then finds nothing.
class BundleCueSheetSource final : public ICueSheetSource {
public:
    // The package's sound bundle: PackageFolder/Android/SoundAssetBundle.bundle.
    static std::filesystem::path DefaultPath();

    explicit BundleCueSheetSource(std::filesystem::path path = DefaultPath());
    ~BundleCueSheetSource() override;

    std::optional<Bytes> LoadInBuild(const std::string& sheetName) override;
    void LoadDownloaded(const std::string& sheetName, Done done) override;

private:
    std::optional<Bytes> find(const std::string& sheetName);

    std::filesystem::path path;
    bool opened = false;
    std::shared_ptr<engine::AssetBundle> bundle;
};

}  // namespace Zavel::Common::Sounds
