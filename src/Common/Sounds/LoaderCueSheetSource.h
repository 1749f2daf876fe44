#pragma once

#include "Common/Sounds/ICueSheetSource.h"

namespace Zavel::Common::Sounds {

// Cue sheets through the asset-bundle loader, by the name they are registered under: in-build
// sheets ("InBuild/Sounds/…") from the in-build bundle, the others from the downloaded bundles,
// where a sheet the local list lacks is simply missing.
class LoaderCueSheetSource final : public ICueSheetSource {
public:
    std::optional<Bytes> LoadInBuild(const std::string& sheetName) override;
    void LoadDownloaded(const std::string& sheetName, Done done) override;
};

}  // namespace Zavel::Common::Sounds
