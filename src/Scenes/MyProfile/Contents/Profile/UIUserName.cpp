/*
 * Shows the signed-in player's nickname and runs its change. The button opens one input dialog,
 * whose text goes to changeUserName; there it is compared, checked for blanks and sent. The
 * displayed name is read from UserManager, before and after a change, and not from what was typed.
 * Two members hold the state: textInputDialog while an input is open and nameSending while a
 * request is out.
 */
#include "Scenes/MyProfile/Contents/Profile/UIUserName.h"

#include <algorithm>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/ProfileNickNameChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileNickNameChangeResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/ChangeNickNameDialog.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::MyProfile::Contents::Profile {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Scenes::Common::Dialog::ChangeNickNameDialog;

// Reads the user data on each call, so a call after a change gives the new name.
const std::string& NickName() {
    return Zavel::Common::User::UserManager::Instance().UserData()->NickName();
}

// White space as the name rules count it: ASCII blanks and the ideographic space.
bool IsBlank(const std::string& name) {
    std::string_view rest = name;
    while (!rest.empty()) {
        if (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\n' ||
            rest.front() == '\r') {
            rest.remove_prefix(1);
        } else if (rest.starts_with("\u3000")) {
            // U+3000 is three bytes in UTF-8, so all three go at once. For an ideographic space, a
            // blank and then "A", three bytes and one byte are removed, and "A" ends the loop with
            // false.
            rest.remove_prefix(3);
        } else {
            return false;
        }
    }
    // Reached when nothing is left, so an empty name counts as blank too.
    return true;
}

}  // namespace

void UIUserName::Init() {
    userNameText->SetText(NickName());
    engine::Ref<UIUserName> self(this);
    if (changeUserNameButton) {
        changeUserNameButton->SetOnClickAction([self] {
            // One input at a time.
            if (!self || self->textInputDialog) {
                return;
            }
            // Keeping the dialog serves two ends: it blocks a second input and gives closeInput
            // something to destroy.
            self->textInputDialog = ChangeNickNameDialog::Open(
                ChangeNickNameDialog::OpenType::MyProfile,
                [self](const std::string& name) {
                    if (self) {
                        self->changeUserName(name);
                    }
                },
                nullptr);
        });
    }
}

void UIUserName::changeUserName(const std::string& newName) {
    // Checked before the blank test, so confirming the present name just closes the input without
    // a message or a request.
    if (newName == NickName()) {
        closeInput();
        return;
    }
    if (IsBlank(newName)) {
        // The input is left open beneath the message, so the player can correct the name.
        SystemDialog::CreateOkDialogFromMessageMasterId("G_system_nameedit_dialog_004", nullptr);
        return;
    }
    // A second OK while the name is out would send it twice.
    if (nameSending) {
        return;
    }
    nameSending = true;
    engine::Ref<UIUserName> self(this);
    Zavel::Common::Network::Http::RequestOption option;
    // A failed request must lower the flag, or no later name could be sent.
    option.ErrorCallback = [self] {
        if (self) {
            self->nameSending = false;
        }
    };
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::ProfileNickNameChangeRequest,
                                                           Protocol::ProfileNickNameChangeResponse>(
        Protocol::ProfileNickNameChangeRequest(newName),
        [self](const Protocol::ProfileNickNameChangeResponse& response) {
            // Lowered before the result is looked at, because a refused name leaves the input open
            // and the next OK has to get through.
            if (self) {
                self->nameSending = false;
            }
            // An answer without a changeResult is treated as a refusal.
            if (!response.changeResult || !response.changeResult->success) {
                SystemDialog::CreateOkDialogFromMessageMasterId("G_system_nameedit_dialog_002",
                                                                nullptr);
                return;
            }
            if (self) {
                // The answer's common part has already written the new name.
                self->userNameText->SetText(NickName());
                self->closeInput();
            }
        },
        std::move(option));
}

// Destroys the dialog's whole scene object, not just the component, and drops the reference so
// that the button can open a new input. With no dialog open it does nothing harmful.
void UIUserName::closeInput() {
    if (textInputDialog) {
        engine::SceneObject::Destroy(&textInputDialog->Owner());
    }
    textInputDialog = nullptr;
}

void UIUserName::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    userNameText = map.Remap(userNameText);
    changeUserNameButton = map.Remap(changeUserNameButton);
}

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
