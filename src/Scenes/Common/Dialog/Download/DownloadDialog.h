#pragma once

#include "Common/Dialog/DialogBase.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Dialog::Download {

// The progress of the content download: a file count and a gauge over five character pages
// that turn every 15 s and by two arrows. The page timer stands still while a page slides and
// restarts on every page reached, by a slide or by the player's drag.
class DownloadDialog : public Zavel::Common::Dialog::DialogBase {
public:
    static constexpr int ShowCharacterNum = 5;
    static constexpr float pageMoveSeconds = 15.0f;

    // Made hidden.
    static DownloadDialog* CreateDialog();
    void Show(int totalFileNum);
    // A gauge for a download of no files stays empty.
    void UpdateDownloadCountText(int fileCount);
    void Close();

    // The downloader's record of the chosen set; the dialog does not read it.
    bool IsAllDownload = false;
    int DownloadedFileCount = 0;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> downloadCountText;
    engine::Ref<engine::Image> gaugeImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> noticeText;
    engine::Ref<Zavel::Common::UIComponents::UIPageScrollRect> pageScrollRect;
    engine::Ref<Zavel::Common::UIComponents::UIButton> previousButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> nextButton;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void OnNextPage();
    void OnPreviousPage();
    void OnPageChanged(int pageIndex);

    int downloadTotalFileNum = 0;
    float pageShowSeconds = 0;
    bool isShowAndStopPage = false;
};

}  // namespace Zavel::Scenes::Common::Dialog::Download
