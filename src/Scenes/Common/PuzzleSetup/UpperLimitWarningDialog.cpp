/*
 * Asks for the centre button's picture and builds the three-button warning in the callback that
 * receives it. The message text is looked up at once, while the three button actions travel inside
 * that callback and reach the dialog's options there. The popup sound is played after the dialog
 * has been created, so it goes with the dialog and not with the request.
 */
#include "Scenes/Common/PuzzleSetup/UpperLimitWarningDialog.h"

#include <memory>
#include <utility>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Sounds/SoundManager.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/TemplateParts.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

void OpenUpperLimitWarningDialogWithCenterButton(const std::string& bodyMessageId,
                                                 std::function<void()> onClickYes,
                                                 std::function<void()> onClickNo,
                                                 const std::string& centerButtonSpritePath,
                                                 std::function<void()> onClickCenter) {
    using Zavel::Common::Dialog::ButtonReplaceDialog;
    namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
    // Kept as a string of its own and captured by value: the callback may run after the caller's
    // bodyMessageId is gone.
    const std::string body =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(bodyMessageId);
    ChromeLoads::Current().Sprite(
        centerButtonSpritePath, nullptr,
        [body, onClickYes = std::move(onClickYes), onClickNo = std::move(onClickNo),
         onClickCenter = std::move(onClickCenter)](std::shared_ptr<const engine::Sprite> sprite) {
            ButtonReplaceDialog::CreateOption option;
            option.BottomRightButtonSprite = ButtonReplaceDialog::CreateYesButtonSprite();
            option.BottomLeftButtonSprite = ButtonReplaceDialog::CreateNoButtonSprite();
            // Without its picture the button stays, as a plain plate, so the way out is there.
            option.MainCenterButtonSprite =
                sprite ? std::move(sprite) : Parts::PlainSprite(Parts::OkColor);
            // Copied, not moved: the lambda is not mutable, so its captures are const here.
            option.OnBottomRightButton = onClickYes;
            option.OnBottomLeftButton = onClickNo;
            option.OnMainCenterButton = onClickCenter;
            ButtonReplaceDialog::CreateDialog(nullptr, body.c_str(), option);
            // Without a sound manager the dialog still opens, just silently.
            if (auto* sound = Zavel::Common::Sounds::SoundManager::Instance()) {
                sound->PlaySe(Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_popup_001);
            }
        });
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
