#include "Scenes/Common/Dialog/Download/DownloadRetryDialog.h"

#include <memory>
#include <string>
#include <utility>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/DialogButtonSprites.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"

namespace Zavel::Scenes::Common::Dialog::Download {

namespace {
using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::DialogButtonSprites;
using Zavel::Common::Dialog::SystemDialog;
}  // namespace

void ShowDownloadRetryDialog(std::function<void()> onRetry, std::function<void()> onCancel) {
    auto holder = std::make_shared<engine::Ref<ButtonReplaceDialog>>();
    ButtonReplaceDialog::CreateOption option;
    option.IsAutoDialogClose = false;
    option.BottomLeftButtonSprite = DialogButtonSprites::Get(DialogButtonSprites::Kind::Cancel);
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
    option.BottomRightButtonSprite = DialogButtonSprites::Get(DialogButtonSprites::Kind::Retry);
    option.OnBottomRightButton = [holder, onRetry = std::move(onRetry)] {
        if (*holder) {
            (*holder)->Close();
        }
        if (onRetry) {
            onRetry();
        }
    };
    const std::string body =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText("G_title_dialog_005");
    *holder = ButtonReplaceDialog::CreateDialog(nullptr, body.c_str(), option);
}

}  // namespace Zavel::Scenes::Common::Dialog::Download
