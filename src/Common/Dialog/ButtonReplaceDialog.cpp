/*
 * Builds the general dialog from its in-build template and fits it to one call's texts, pictures
 * and callbacks. CreateDialog instantiates the template, fills the texts, then goes through the
 * four button places, wiring and dressing those with a sprite and hiding the rest. A press runs
 * the callback and then, if asked, Close, which destroys the dialog's object. The sprite makers
 * supply the standard pictures, whose names also decide the words drawn on the buttons.
 */
#include "Common/Dialog/ButtonReplaceDialog.h"

#include <utility>

#include "Common/Dialog/DialogButtonLabel.h"
#include "Common/Resource/ResourceItem.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Dialog {

using UIComponents::UIButton;

ButtonReplaceDialog* ButtonReplaceDialog::CreateDialog(const char* titleText, const char* bodyText,
                                                       const CreateOption& option) {
    auto* dialog =
        Resource::ResourceLoader::LoadInstantiateInBuildTemplate<ButtonReplaceDialog>(TemplatePath);
    dialog->textTitle->SetText(titleText ? titleText : "");
    dialog->textBody->SetText(bodyText ? bodyText : "");

    // Pairs each button with its own sprite and callback, so one loop treats all four places
    // alike.
    const std::pair<UIButton*, std::pair<engine::SpritePtr, std::function<void()>>> places[] = {
        {dialog->buttonMainCenter.Get(),
         {option.MainCenterButtonSprite, option.OnMainCenterButton}},
        {dialog->buttonBottomLeft.Get(),
         {option.BottomLeftButtonSprite, option.OnBottomLeftButton}},
        {dialog->buttonBottomCenter.Get(),
         {option.BottomCenterButtonSprite, option.OnBottomCenterButton}},
        {dialog->buttonBottomRight.Get(),
         {option.BottomRightButtonSprite, option.OnBottomRightButton}},
    };
    // The click actions outlive this call, so they hold a Ref, which can tell when the dialog is
    // gone, and not the raw pointer.
    engine::Ref<ButtonReplaceDialog> self = dialog;
    const bool autoClose = option.IsAutoDialogClose;
    for (const auto& [button, setting] : places) {
        const auto& [sprite, callback] = setting;
        button->SetOnClickAction([self, callback, autoClose] {
            if (callback) {
                callback();
            }
            // The callback runs first and may itself have closed the dialog, hence the test of
            // `self` before closing.
            if (autoClose && self) {
                self->Close();
            }
        });
        if (sprite) {
            if (auto* image = button->GetImage()) {
                image->SetSprite(sprite);
                // Takes the size from the picture, so it replaces the size the template gave the
                // button.
                image->SetNativeSize();
            }
            DialogButtonLabel::Apply(*button, sprite);
        } else {
            // The sprite alone decides: a place with a callback but no sprite is hidden and cannot
            // be pressed.
            button->Owner().SetActive(false);
        }
    }
    return dialog;
}

void ButtonReplaceDialog::Close() {
    engine::SceneObject::Destroy(&Owner());
}

namespace {

engine::SpritePtr loadButtonSprite(Resource::ResourceItem item) {
    return Resource::ResourceLoader::Load<const engine::Sprite>(item);
}

}  // namespace

engine::SpritePtr ButtonReplaceDialog::CreateOkButtonSprite() {
    return loadButtonSprite(
        Resource::ResourceItem::Common__Dialog__ButtonReplaceDialogButton__UITextures__BtnOk01);
}
engine::SpritePtr ButtonReplaceDialog::CreateYesButtonSprite() {
    return loadButtonSprite(
        Resource::ResourceItem::Common__Dialog__ButtonReplaceDialogButton__UITextures__BtnYes01);
}
engine::SpritePtr ButtonReplaceDialog::CreateNoButtonSprite() {
    return loadButtonSprite(
        Resource::ResourceItem::Common__Dialog__ButtonReplaceDialogButton__UITextures__BtnNo01);
}
engine::SpritePtr ButtonReplaceDialog::CreateCancelButtonSprite() {
    return loadButtonSprite(
        Resource::ResourceItem::Common__Dialog__ButtonReplaceDialogButton__UITextures__BtnCancel01);
}

// The template's references point at the template's own texts and buttons. Each has to be remapped
// to its counterpart in the copy, or CreateDialog would set up the template's parts; a new
// reference field needs its line here too.
void ButtonReplaceDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    textTitle = map.Remap(textTitle);
    textBody = map.Remap(textBody);
    buttonMainCenter = map.Remap(buttonMainCenter);
    buttonBottomLeft = map.Remap(buttonBottomLeft);
    buttonBottomCenter = map.Remap(buttonBottomCenter);
    buttonBottomRight = map.Remap(buttonBottomRight);
}

}  // namespace Zavel::Common::Dialog
