#pragma once

#include "Common/Dialog/DialogBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::AreaMap {

// The progress of a stage map's content download: a gauge and a percentage of the files.
class AreaMapStageMapAssetBundleDownloadDialog : public Zavel::Common::Dialog::DialogBase {
public:
    static AreaMapStageMapAssetBundleDownloadDialog* CreateDialog(int totalFileNum);
    // A download of no files shows 100.
    void UpdateDownloadProgressText(int fileCount);
    void Close();
    // The percentage shown for `fileCount` of `totalFileNum`, cut toward zero.
    static int ProgressPercent(int fileCount, int totalFileNum);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> bodyText;
    engine::Ref<engine::Image> gaugeImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> progressPerText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> explanationText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    int downloadTotalFileNum = 0;
};

}  // namespace Zavel::Scenes::AreaMap
