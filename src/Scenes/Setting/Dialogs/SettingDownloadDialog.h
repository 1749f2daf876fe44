#pragma once

#include "Common/Dialog/DialogBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Setting::Dialogs {

// The progress of the voice-data download: a percentage and a gauge over the files fetched.
class SettingDownloadDialog : public Zavel::Common::Dialog::DialogBase {
public:
    static SettingDownloadDialog* CreateDialog();

    // The whole percentage of `fileCount` files out of `total`, cut towards zero; 0 while
    // there is no total.
    static int ProgressPercent(int fileCount, int total);

    void UpdateDownloadProgressText(int fileCount);
    void Close();

    int downloadTotalFileNum = 0;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> bodyText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> progressPerText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> explanationText;
    engine::Ref<engine::Image> gaugeImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Setting::Dialogs
