/*
 * Builds the shared growth confirmation frame from a downloaded template and wires its two
 * buttons. Create fills the texts, adopts the caller's content object, installs the click handlers
 * and then runs onCreate before returning. The handlers work through a Ref to the dialog, and
 * closing goes through the dialog manager rather than through direct destruction of the object.
 */
#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"

#include <utility>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Common::DeckEdit {

GrowthConfirmDialog* GrowthConfirmDialog::Create(const GrowthConfirmDialogTextData& textData,
                                                 engine::SceneObject* confirmObject,
                                                 Action okAction, Action onCreate) {
    engine::SceneObject* root = InstantiateTemplate(
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
            Dialog::AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__GrowthConfirmDialog));
    // A template that loads but lacks this component is treated like one that fails to load: both
    // end in the log line and a null return, so callers must check the result.
    auto* dialog = root ? root->GetComponent<GrowthConfirmDialog>() : nullptr;
    if (!dialog) {
        engine::Log::Error("growth confirmation: the template is missing");
        return nullptr;
    }
    dialog->titelText->SetText(textData.title);
    dialog->topText->SetText(textData.top);
    dialog->bottomText->SetText(textData.bottom);
    dialog->bottomTextArea->SetActive(!textData.bottom.empty());
    // The content is optional. Its scale and position are set after the reparenting because they
    // are relative to the new parent; rotation is left as it was.
    if (confirmObject) {
        confirmObject->SetParent(dialog->middleArea.Get(), false);
        confirmObject->GetTransform().SetLocalScale({1, 1, 1});
        confirmObject->GetTransform().SetLocalPosition({0, 0, 0});
    }
    engine::Ref<GrowthConfirmDialog> self = dialog;
    dialog->cancelButton->SetOnClickAction([self] {
        if (self) {
            self->Destroy();
        }
    });
    // The callback is moved into the handler and may be empty, in which case OK does nothing.
    dialog->okButton->SetOnClickAction([self, ok = std::move(okAction)] {
        if (self && ok) {
            ok(*self);
        }
    });
    if (onCreate) {
        onCreate(*dialog);
    }
    return dialog;
}

void GrowthConfirmDialog::Destroy() {
    Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance().OnDialogDestroy(
        this);
}

// The template's references have to be mapped to the copied parts; a new Ref field needs its own
// line here, or a clone would keep the reference it was copied with.
void GrowthConfirmDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    titelText = map.Remap(titelText);
    topText = map.Remap(topText);
    bottomText = map.Remap(bottomText);
    middleArea = map.Remap(middleArea);
    bottomTextArea = map.Remap(bottomTextArea);
    cancelButton = map.Remap(cancelButton);
    okButton = map.Remap(okButton);
}

}  // namespace Zavel::Scenes::Common::DeckEdit
