/*
 * Builds the introductory dialog of the migration, with three fixed texts and two buttons. Both
 * buttons destroy the dialog and then run their own action, so the caller decides what follows.
 */
#include "Scenes/Setting/Dialogs/AccountMigrationStartSettingDialog.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Setting::Dialogs {

AccountMigrationStartSettingDialog* AccountMigrationStartSettingDialog::Create(
    std::function<void()> okButtonAction, std::function<void()> onBackAction) {
    auto* dialog =
        engine::Runtime::Current().Templates().Instantiate<AccountMigrationStartSettingDialog>(
            TemplatePath);
    dialog->titleText->SetTextFromMessageMasterId("G_setting_account_001");
    dialog->contentText->SetTextFromMessageMasterId("G_setting_account_002");
    dialog->cautionText->SetTextFromMessageMasterId("G_setting_account_003");
    engine::Ref<AccountMigrationStartSettingDialog> self(dialog);
    // Makes a click handler that owns its action, so the dialog needs no fields for them. An empty
    // action gives a button that only closes.
    auto closeThen = [self](std::function<void()> action) {
        return [self, action = std::move(action)] {
            // The action below runs even if the dialog is already gone.
            if (self) {
                engine::SceneObject::Destroy(&self->Owner());
            }
            if (action) {
                action();
            }
        };
    };
    dialog->cancelButton->SetOnClickAction(closeThen(std::move(onBackAction)));
    dialog->okButton->SetOnClickAction(closeThen(std::move(okButtonAction)));
    return dialog;
}

// Each Ref in the header is replaced by its counterpart from the map; a field added there needs a
// line here.
void AccountMigrationStartSettingDialog::OnCloned(const engine::CloneMap& map) {
    titleText = map.Remap(titleText);
    contentText = map.Remap(contentText);
    cautionText = map.Remap(cautionText);
    cancelButton = map.Remap(cancelButton);
    okButton = map.Remap(okButton);
}

}  // namespace Zavel::Scenes::Setting::Dialogs
