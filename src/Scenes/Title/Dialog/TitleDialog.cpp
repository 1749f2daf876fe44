/*
 * Clones the dialog template, fills in title and body, and ties the close button to destroying the
 * dialog's own object.
 */
#include "Scenes/Title/Dialog/TitleDialog.h"

#include "Common/Resource/ResourceLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Title::Dialog {

TitleDialog* TitleDialog::Create(const std::string& titleText, const std::string& bodyText) {
    auto* dialog =
        Zavel::Common::Resource::ResourceLoader::LoadInstantiateInBuildTemplate<TitleDialog>(
            TemplatePath);
    dialog->titleUIText->SetText(titleText);
    dialog->bodyUIText->SetText(bodyText);
    engine::Ref<TitleDialog> self(dialog);
    // Holds a Ref rather than the raw pointer, so a press after the dialog is gone does nothing.
    dialog->closeButton->SetOnClickAction([self] {
        if (self) {
            self->Close();
        }
    });
    return dialog;
}

void TitleDialog::Close() {
    engine::SceneObject::Destroy(&Owner());
}

// Without this the clone's fields would still name the template's texts and button.
void TitleDialog::OnCloned(const engine::CloneMap& map) {
    titleUIText = map.Remap(titleUIText);
    bodyUIText = map.Remap(bodyUIText);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Title::Dialog
