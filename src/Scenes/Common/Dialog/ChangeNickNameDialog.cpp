/*
 * Chooses the title and body messages for the place the nickname dialog is opened from, then
 * delegates to the general text input dialog. The two callbacks are handed on without being called
 * here, and the tap sound follows once the dialog exists.
 */
#include "Scenes/Common/Dialog/ChangeNickNameDialog.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Common/User/UserManager.h"

namespace Zavel::Scenes::Common::Dialog {

TextInputDialog* ChangeNickNameDialog::Open(
    OpenType type, TextInputDialog::DecisionCallback changeNickNameCallback,
    std::function<void()> cancelCallback) {
    const char* titleId = nullptr;
    const char* mainId = nullptr;
    switch (type) {
        case OpenType::Introduction:
            titleId = "G_tutorial_createname_title_0001";
            mainId = "G_tutorial_createname_0001";
            break;
        case OpenType::MyProfile:
            titleId = "G_system_nameedit_title_001";
            mainId = "G_system_nameedit_dialog_001";
            break;
        default:
            // Throwing here, before the dialog is created, means an unknown type leaves nothing on
            // screen and both ids are set past this point.
            throw std::invalid_argument("unknwon ChangeUserNameDialog openType:" +
                                        std::to_string(static_cast<int>(type)));
    }
    // The player's current nickname is passed along with the length limit of 12.
    auto* dialog = TextInputDialog::CreateFromMessageMasterId(
        std::string(titleId), std::string(mainId),
        Zavel::Common::User::UserManager::Instance().UserData()->NickName(), MaxNickNameLength,
        std::move(changeNickNameCallback), std::move(cancelCallback));
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001);
    return dialog;
}

}  // namespace Zavel::Scenes::Common::Dialog
