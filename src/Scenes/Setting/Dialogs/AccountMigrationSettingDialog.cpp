/*
 * Shows an issued migration id with buttons to copy it, to reset it and to close. Create wires all
 * three; resetting goes through a yes/no question, the server request and a completion message
 * before the dialog is destroyed and the caller's action runs. Closing takes a separate path that
 * sends no request.
 */
#include "Scenes/Setting/Dialogs/AccountMigrationSettingDialog.h"

#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/SettingMigrationResetRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationResetResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/ClipboardHelper.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Setting::Dialogs {

namespace {
using namespace Zavel::Common::Network::Http;
using Zavel::Common::Dialog::SystemDialog;
}  // namespace

// The close action is moved into the close button's handler, while the action for a reset is kept
// in the dialog because resetMigration needs it later.
AccountMigrationSettingDialog* AccountMigrationSettingDialog::Create(
    std::function<void()> okButtonAction, std::function<void()> onBackAction,
    const std::string& migrationNumber) {
    auto* dialog =
        engine::Runtime::Current().Templates().Instantiate<AccountMigrationSettingDialog>(
            TemplatePath);
    dialog->okButtonAction = std::move(okButtonAction);
    dialog->titleText->SetTextFromMessageMasterId("G_setting_account_number_001");
    dialog->migrationLabelText->SetTextFromMessageMasterId("G_setting_account_number_002");
    dialog->passwordLabelText->SetTextFromMessageMasterId("G_setting_account_number_003");
    dialog->notesText->SetTextFromMessageMasterId("G_setting_account_number_004");
    // The label is the only place the dialog keeps the id; the copy button reads it back from
    // there.
    dialog->migrationStringText->SetText(migrationNumber);

    engine::Ref<AccountMigrationSettingDialog> self(dialog);
    dialog->copyButton->SetOnClickAction([self] {
        if (!self) {
            return;
        }
        Zavel::Common::Utility::ClipboardHelper::SetText(self->migrationStringText->GetText());
        SystemDialog::CreateOkDialogFromMessageMasterId("G_setting_account_number_005", nullptr);
    });
    // The question opens without testing `self`, which is used only after a yes and is tested
    // there.
    dialog->passwordResetButton->SetOnClickAction([self] {
        SystemDialog::CreateYesNoDialogFromMessageMasterId(
            "G_setting_account_number_006",
            [self] {
                if (self) {
                    self->resetMigration();
                }
            },
            nullptr);
    });
    // Runs `onBackAction` only; `okButtonAction` is left to the reset path.
    dialog->closeButton->SetOnClickAction([self, onBackAction = std::move(onBackAction)] {
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
        if (onBackAction) {
            onBackAction();
        }
    });
    return dialog;
}

// The request has no fields to fill in, and the response's content is not read: its arrival alone
// leads to the completion message.
void AccountMigrationSettingDialog::resetMigration() {
    engine::Ref<AccountMigrationSettingDialog> self(this);
    HttpManager::SendRequest<Protocol::SettingMigrationResetRequest,
                             Protocol::SettingMigrationResetResponse>(
        {}, [self](const Protocol::SettingMigrationResetResponse&) {
            SystemDialog::CreateOkDialogFromMessageMasterId("G_setting_account_number_007", [self] {
                if (!self) {
                    return;
                }
                // Copied before Destroy, since the member belongs to the dialog; the caller's next
                // step then starts after this dialog has been told to go.
                auto action = self->okButtonAction;
                engine::SceneObject::Destroy(&self->Owner());
                if (action) {
                    action();
                }
            });
        });
}

void AccountMigrationSettingDialog::OnCloned(const engine::CloneMap& map) {
    // Pointers let the loop assign to the members themselves. Texts and buttons have different Ref
    // types and so need a loop each.
    for (auto* text :
         {&titleText, &migrationLabelText, &migrationStringText, &passwordLabelText, &notesText}) {
        *text = map.Remap(*text);
    }
    for (auto* button : {&copyButton, &passwordResetButton, &closeButton}) {
        *button = map.Remap(*button);
    }
}

}  // namespace Zavel::Scenes::Setting::Dialogs
