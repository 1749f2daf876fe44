/*
 * Closes a friend action with one OK dialog and a matching sound. Code 0 shows the caller's
 * success text; other codes take their message from ResponseCodeUtil. Just one of the two handlers
 * is handed to the dialog, and the other is dropped without being called.
 */
#include "Scenes/Friend/ResultMsgDialog.h"

#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Sounds/SoundManager.h"
#include "Scenes/Friend/ResponseCodeUtil.h"

namespace Zavel::Scenes::Friend {

using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

void ResultMsgDialog::CreateDialogWithResponseCode(int responseCode, const char* successTextMsgId,
                                                   Callback successOkHandler,
                                                   Callback errorOkHandler) {
    if (responseCode != 0) {
        SystemDialog::CreateOkDialogFromMessageMasterId(
            ResponseCodeUtil::GetResponseMessageMsgId(responseCode), std::move(errorOkHandler));
        SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_popup_001);
        // Returning here keeps a failed action from also opening the success dialog.
        return;
    }
    SystemDialog::CreateOkDialogFromMessageMasterId(successTextMsgId, std::move(successOkHandler));
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_003);
}

}  // namespace Zavel::Scenes::Friend
