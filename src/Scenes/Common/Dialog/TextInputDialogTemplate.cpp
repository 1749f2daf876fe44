/*
 * Builds the text input dialog's object tree in code and registers the builder under the template
 * path. The builder stores each part it makes in the dialog component's public fields, and
 * TextInputDialog later reaches its texts, field and buttons through those.
 */
#include "Scenes/Common/Dialog/TextInputDialogTemplate.h"

#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"

namespace Zavel::Scenes::Common::Dialog {
namespace {

namespace Parts = TemplateParts;

engine::SceneObject* build(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "TextInputDialog", {0, 0}, {560, 440}, Parts::FrameColor)->Owner();
    auto* dialog = root.AddComponent<TextInputDialog>();
    dialog->titleText = Parts::Text(root, "TitleText", {0, 170}, {500, 48}, 32);
    dialog->mainText = Parts::Text(root, "MainText", {0, 80}, {500, 110}, 24);
    auto* fieldImage = Parts::Panel(root, "InputField", {0, -20}, {480, 64}, {1, 1, 1, 1});
    auto* field = fieldImage->Owner().AddComponent<engine::InputField>();
    field->SetTargetGraphic(fieldImage);
    // The typed text is a child of the plate, 460 wide inside 480, which leaves a margin of 10 on
    // either side.
    auto* shown = Parts::Text(fieldImage->Owner(), "Text", {0, 0}, {460, 64}, 28);
    shown->SetAlignment(engine::Alignment::MiddleLeft);
    field->SetTextComponent(shown);
    dialog->inputField = field;
    // Positions count from the panel's centre: at x -130 and 130, each 200 wide, the buttons end
    // at -30 and 30, leaving 60 between them.
    dialog->buttonCancel = Parts::Button(root, "ButtonCancel", {-130, -150}, {200, 72},
                                         Parts::CancelColor, "キャンセル");
    dialog->buttonDecision =
        Parts::Button(root, "ButtonDecision", {130, -150}, {200, 72}, Parts::OkColor, "決定");
    return &root;
}

}  // namespace

void RegisterTextInputDialogTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TextInputDialogTemplatePath, build);
}

}  // namespace Zavel::Scenes::Common::Dialog
