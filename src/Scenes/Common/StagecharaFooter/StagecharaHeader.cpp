/*
 * Requests the header and its outside row for one container, handing both the same checker, and
 * sets each up in a callback that receives the finished object.
 */
#include "Scenes/Common/StagecharaFooter/StagecharaHeader.h"

#include <utility>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"

namespace Zavel::Scenes::Common::StagecharaFooter {

void LoadStagecharaHeader(Zavel::Common::Utility::LoadChecker* checker,
                          engine::SceneObject& container, std::function<void()> reloadScene) {
    Header::Header::Create(checker, container, [](Header::Header& header) {
        header.SetFuboGemButtonEnable(true);
        header.SetStaminaButtonEnable(true);
        header.SetFuboCoinButtonEnable(true);
    });
    // The callback owns `reloadScene`, since the row may be made after this function has returned.
    PlaceTemplate<Header::HeaderOutsideButton>(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__Common__Header__UITemplates__HeaderOutsideButton),
        checker, container,
        [reloadScene = std::move(reloadScene)](Header::HeaderOutsideButton& outside) {
            // Read when the row is made, not when it is requested, so the row gets the count of
            // that moment: 0 files gives false, 1 or more true.
            const bool contentToCome = Zavel::Common::AssetBundle::AssetBundleDownloader::Instance()
                                           .GetAddDownloadFileCount() > 0;
            outside.Initialize(false, false, true, 0, true, contentToCome, reloadScene);
        });
}

}  // namespace Zavel::Scenes::Common::StagecharaFooter
