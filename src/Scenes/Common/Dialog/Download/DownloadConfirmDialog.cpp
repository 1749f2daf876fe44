/*
 * Creates the dialog that offers two download sets and runs the caller's action for the chosen
 * one. CreateDialog returns nothing, so the callbacks in the parameter are the caller's link to
 * the outcome. Each button runs its action and then closes the dialog by destroying its object.
 */
#include "Scenes/Common/Dialog/Download/DownloadConfirmDialog.h"

#include <utility>

#include "Common/Resource/ResourceLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"

namespace Zavel::Scenes::Common::Dialog::Download {

using Zavel::Common::Resource::ResourceItem;

void DownloadConfirmDialog::CreateDialog(CreateParameter parameter) {
    auto* dialog =
        Zavel::Common::Resource::ResourceLoader::LoadInstantiateTemplate(
            ResourceItem::Scenes__Common__Dialog__Download__UITemplates__DownloadConfirmDialog)
            ->GetComponent<DownloadConfirmDialog>();
    dialog->textTitle->SetTextFromMessageMasterId("G_download_dialog_title_001");
    // The full size is passed before the standard size, the reverse of their order in
    // CreateParameter; the message's placeholders depend on this order.
    dialog->textBodyBorderUp->SetTextFromMessageMasterIdFormat(
        "G_title_dialog_004", parameter.allDownloadSize, parameter.standardDownloadSize);
    dialog->textBodyBorderDown->SetTextFromMessageMasterId("G_title_dialog_010");
    dialog->buttonLeftText->SetText(parameter.ButtonLeftText);
    dialog->buttonRightText->SetText(parameter.ButtonRightText);
    engine::Ref<DownloadConfirmDialog> self = dialog;
    dialog->buttonBottomLeft->SetOnClickAction(
        [self, left = std::move(parameter.OnClickLeftButton)] {
            // Called without a test: an empty std::function would throw std::bad_function_call at
            // the click, not when the dialog is created. The Ref is checked afterwards because the
            // action may have removed the dialog.
            left();
            if (self) {
                self->Close();
            }
        });
    dialog->buttonBottomRight->SetOnClickAction(
        [self, right = std::move(parameter.OnClickRightButton)] {
            right();
            if (self) {
                self->Close();
            }
        });
}

// Destroys the owning object directly, without going through the dialog manager.
void DownloadConfirmDialog::Close() {
    engine::SceneObject::Destroy(&Owner());
}

// The base class remaps its own references first; the button labels are separate references from
// the buttons and need their own lines.
void DownloadConfirmDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    textTitle = map.Remap(textTitle);
    textBodyBorderUp = map.Remap(textBodyBorderUp);
    textBodyBorderDown = map.Remap(textBodyBorderDown);
    buttonBottomLeft = map.Remap(buttonBottomLeft);
    buttonLeftText = map.Remap(buttonLeftText);
    buttonBottomRight = map.Remap(buttonBottomRight);
    buttonRightText = map.Remap(buttonRightText);
}

}  // namespace Zavel::Scenes::Common::Dialog::Download
