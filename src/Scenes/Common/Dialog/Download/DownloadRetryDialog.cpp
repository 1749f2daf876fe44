/*
 * Wires the two buttons of the connection-lost dialog to the caller's callbacks. The handlers need
 * the dialog, but they are part of the option it is made from, so they reach it through a shared
 * holder that is filled last.
 */
#include "Scenes/Common/Dialog/Download/DownloadRetryDialog.h"

#include <memory>
#include <string>
#include <utility>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Resource/ResourceItem.h"
#include "Common/Resource/ResourceLoader.h"

namespace Zavel::Scenes::Common::Dialog::Download {

namespace {
using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::SystemDialog;
}  // namespace

void ShowDownloadRetryDialog(std::function<void()> onRetry, std::function<void()> onCancel) {
    // Both handlers copy the shared pointer, not the Ref in it, so they see the dialog stored
    // after CreateDialog returns.
    auto holder = std::make_shared<engine::Ref<ButtonReplaceDialog>>();
    ButtonReplaceDialog::CreateOption option;
    // Closing on a press would take the dialog away before the question behind Cancel is answered.
    option.IsAutoDialogClose = false;
    option.BottomLeftButtonSprite =
        Zavel::Common::Resource::ResourceLoader::Load<const engine::Sprite>(
            Zavel::Common::Resource::ResourceItem::Scenes__Title__Dialog__UITextures__BtnCancel01);
    // The inner handler gets a copy of `onCancel`: after a No, Cancel can be pressed again and
    // needs it once more.
    option.OnBottomLeftButton = [holder, onCancel = std::move(onCancel)] {
        SystemDialog::CreateYesNoDialogFromMessageMasterId(
            "G_title_dialog_006",
            [holder, onCancel] {
                if (*holder) {
                    (*holder)->Close();
                }
                if (onCancel) {
                    onCancel();
                }
            },
            nullptr);
    };
    option.BottomRightButtonSprite =
        Zavel::Common::Resource::ResourceLoader::Load<const engine::Sprite>(
            Zavel::Common::Resource::ResourceItem::Scenes__Title__Dialog__UITextures__BtnRetry01);
    option.OnBottomRightButton = [holder, onRetry = std::move(onRetry)] {
        if (*holder) {
            (*holder)->Close();
        }
        // Runs after the close, so a retry that fails at once can show a new dialog.
        if (onRetry) {
            onRetry();
        }
    };
    const std::string body =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText("G_title_dialog_005");
    *holder = ButtonReplaceDialog::CreateDialog(nullptr, body.c_str(), option);
}

}  // namespace Zavel::Scenes::Common::Dialog::Download
