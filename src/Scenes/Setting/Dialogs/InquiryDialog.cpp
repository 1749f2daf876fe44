/*
 * Shows the player's customer id with a button to copy it, a button for the inquiry and one to
 * close. Create fills the texts, reads the id from the current user data and wires the buttons.
 * Both leaving buttons share one handler builder that destroys the dialog and then runs up to two
 * actions in order.
 */
#include "Scenes/Setting/Dialogs/InquiryDialog.h"

#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/ClipboardHelper.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Setting::Dialogs {

namespace {
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
}  // namespace

InquiryDialog* InquiryDialog::Create(std::function<void()> inquiryButtonAction,
                                     std::function<void()> onBackAction) {
    // The template comes from the downloaded assets, and its root object must carry an
    // InquiryDialog, as the result is used without a test.
    auto* dialog =
        Zavel::Scenes::Common::Dialog::InstantiateDownloadedTemplate(
            AssetBundleItem::Scenes__Setting__Dialogs__Inquiry__UITemplates__InquiryDialog)
            ->GetComponent<InquiryDialog>();
    dialog->titleText->SetTextFromMessageMasterId("G_setting_account_form_001");
    dialog->customerIdLabelText->SetTextFromMessageMasterId("G_setting_account_form_002");
    dialog->messageText->SetTextFromMessageMasterId("G_setting_account_form_003");
    dialog->notesText->SetTextFromMessageMasterId("G_setting_account_form_004");
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // Without user data the id is left empty and the dialog still opens.
    dialog->customerIdStringText->SetText(user ? user->CustomerId() : "");

    engine::Ref<InquiryDialog> self(dialog);
    dialog->copyButton->SetOnClickAction([self] {
        if (!self) {
            return;
        }
        // Copies what the label shows, so the clipboard and the screen agree.
        Zavel::Common::Utility::ClipboardHelper::SetText(self->customerIdStringText->GetText());
        Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
            "G_setting_account_form_005", nullptr);
    });
    // Either action may be empty and is then skipped; `first` always runs before `then`.
    auto closeThen = [self](std::function<void()> first, std::function<void()> then) {
        return [self, first = std::move(first), then = std::move(then)] {
            if (self) {
                engine::SceneObject::Destroy(&self->Owner());
            }
            if (first) {
                first();
            }
            if (then) {
                then();
            }
        };
    };
    // `onBackAction` is copied here because the close button below still needs it; that last use
    // can move it. This button destroys the dialog, runs the inquiry action and then the back
    // action.
    dialog->inquiryButton->SetOnClickAction(
        closeThen(std::move(inquiryButtonAction), onBackAction));
    // With no first action, closing runs the back action alone.
    dialog->closeButton->SetOnClickAction(closeThen(nullptr, std::move(onBackAction)));
    return dialog;
}

void InquiryDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    titleText = map.Remap(titleText);
    messageText = map.Remap(messageText);
    notesText = map.Remap(notesText);
    customerIdLabelText = map.Remap(customerIdLabelText);
    customerIdStringText = map.Remap(customerIdStringText);
    copyButton = map.Remap(copyButton);
    inquiryButton = map.Remap(inquiryButton);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Setting::Dialogs
