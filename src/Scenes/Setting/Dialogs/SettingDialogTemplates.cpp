/*
 * Builds the object trees of three account-migration dialogs in code and files each builder in the
 * template registry under its dialog class's TemplatePath. Registration passes the function itself
 * rather than a built tree. A builder makes a root frame under the parent it is given, adds the
 * dialog component to that root and points the component's public references at the children it
 * lays out. The text boxes get no wording here and the buttons no tap handlers, so the result is
 * layout and wiring only. Positions and sizes are literal numbers, so a moved row has to be
 * checked against its neighbours by hand.
 */
#include "Scenes/Setting/Dialogs/SettingDialogTemplates.h"

#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Setting/Dialogs/AccountMigrationPasswordSettingDialog.h"
#include "Scenes/Setting/Dialogs/AccountMigrationSettingDialog.h"
#include "Scenes/Setting/Dialogs/AccountMigrationStartSettingDialog.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Setting::Dialogs {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Common::UIComponents::UIText::UIText;

// Returns the panel's scene object rather than the panel component, because the builders add their
// dialog component to it and hang the rows below it. The widest rows are 540, which leaves 40 of
// the 580 width spare.
engine::SceneObject* frame(engine::SceneObject& parent, const char* name) {
    return &Parts::Panel(parent, name, {0, 0}, {580, 680}, Parts::FrameColor)->Owner();
}

// A white field that opens an input when tapped, with its guide and its masked or plain text.
UIButton* field(engine::SceneObject& root, engine::Vec2 at, engine::Ref<UIText>& guide,
                engine::Ref<UIText>& text) {
    // The plate is both the visible field and the button's target graphic, and the button sits on
    // the plate's own object.
    auto* plate = Parts::Panel(root, "Field", at, {320, 64}, {1, 1, 1, 1});
    auto* button = plate->Owner().AddComponent<UIButton>();
    button->SetTargetGraphic(plate);
    // Guide and text share one position and size, so showing both at once would print one over the
    // other. They are written straight into the caller's references, as the return value is taken
    // by the button.
    guide = Parts::Text(plate->Owner(), "Guide", {0, 0}, {300, 64}, 20);
    guide->SetColor({0.55f, 0.5f, 0.45f, 1});
    text = Parts::Text(plate->Owner(), "Text", {0, 0}, {300, 64}, 26);
    return button;
}

engine::SceneObject* buildStart(engine::SceneObject& parent) {
    auto* root = frame(parent, "MigrationInfoDialog");
    auto* dialog = root->AddComponent<AccountMigrationStartSettingDialog>();
    dialog->titleText = Parts::Text(*root, "TitleText", {0, 300}, {540, 48}, 32);
    dialog->contentText = Parts::Text(*root, "ContentText", {0, 140}, {540, 220}, 22);
    dialog->cautionText = Parts::Text(*root, "CautionText", {0, -60}, {540, 120}, 20);
    // Offsets of -130 and 130 put the two 200-wide buttons 260 apart, which leaves a gap of 60.
    // The password dialog repeats these numbers, so its buttons fall on the same places.
    dialog->cancelButton = Parts::Button(*root, "CancelButton", {-130, -240}, {200, 72},
                                         Parts::CancelColor, "キャンセル");
    dialog->okButton =
        Parts::Button(*root, "OkButton", {130, -240}, {200, 72}, Parts::OkColor, "OK");
    return root;
}

engine::SceneObject* buildPassword(engine::SceneObject& parent) {
    auto* root = frame(parent, "PasswordRegistrationDialog");
    auto* dialog = root->AddComponent<AccountMigrationPasswordSettingDialog>();
    dialog->titleText = Parts::Text(*root, "TitleText", {0, 300}, {540, 48}, 32);
    dialog->messageText = Parts::Text(*root, "MessageText", {0, 230}, {540, 70}, 22);
    dialog->notesText = Parts::Text(*root, "NotesText", {0, 160}, {540, 60}, 18);
    dialog->passwordLabelText = Parts::Text(*root, "PasswordLabel", {-180, 40}, {180, 64}, 22);
    // A label and its field carry the same y, 40 here and -60 for the re-entry, so moving a row
    // means changing both calls.
    dialog->inputButton = field(*root, {80, 40}, dialog->inputGuideText, dialog->inputStringText);
    dialog->reEnterLabelText = Parts::Text(*root, "ReEnterLabel", {-180, -60}, {180, 64}, 22);
    dialog->reEnterButton =
        field(*root, {80, -60}, dialog->reEnterGuideText, dialog->reEnterStringText);
    // The re-entry row's two looks: open once a first entry is accepted, greyed before.
    auto& row = dialog->reEnterButton->Owner();
    // Both looks hang below the field's own button object and have its full 320 by 64. This
    // builder switches neither of them off; which one shows is left to the dialog component.
    dialog->reEnterPasswordActive = Parts::Child(row, "Active", {0, 0}, {320, 64});
    dialog->reEnterPasswordDisable =
        &Parts::Panel(row, "Disable", {0, 0}, {320, 64}, {0.4f, 0.4f, 0.4f, 0.5f})->Owner();
    dialog->cancelButton = Parts::Button(*root, "CancelButton", {-130, -240}, {200, 72},
                                         Parts::CancelColor, "キャンセル");
    dialog->okButton =
        Parts::Button(*root, "OkButton", {130, -240}, {200, 72}, Parts::OkColor, "OK");
    return root;
}

engine::SceneObject* buildIssued(engine::SceneObject& parent) {
    auto* root = frame(parent, "MigrationAccountIssueDialog");
    auto* dialog = root->AddComponent<AccountMigrationSettingDialog>();
    dialog->titleText = Parts::Text(*root, "TitleText", {0, 300}, {540, 48}, 32);
    dialog->migrationLabelText = Parts::Text(*root, "MigrationLabel", {-180, 180}, {180, 64}, 22);
    dialog->migrationStringText = Parts::Text(*root, "MigrationText", {80, 180}, {320, 64}, 30);
    dialog->passwordLabelText = Parts::Text(*root, "PasswordLabel", {0, 90}, {540, 64}, 22);
    dialog->notesText = Parts::Text(*root, "NotesText", {0, -20}, {540, 120}, 18);
    // Copy and reset share the row at -140 and close sits 100 lower; with a height of 72 that
    // leaves 28 between the rows.
    dialog->copyButton =
        Parts::Button(*root, "CopyButton", {-130, -140}, {200, 72}, Parts::OkColor, "コピー");
    dialog->passwordResetButton =
        Parts::Button(*root, "ResetButton", {130, -140}, {200, 72}, Parts::CancelColor, "リセット");
    dialog->closeButton =
        Parts::Button(*root, "CloseButton", {0, -240}, {200, 72}, Parts::CancelColor, "閉じる");
    return root;
}

}  // namespace

// The keys are read from the dialog classes, so a changed TemplatePath carries over without an
// edit here. A further dialog needs both a builder and a Register call.
void RegisterSettingDialogTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(AccountMigrationStartSettingDialog::TemplatePath), buildStart);
    templates.Register(std::string(AccountMigrationPasswordSettingDialog::TemplatePath),
                       buildPassword);
    templates.Register(std::string(AccountMigrationSettingDialog::TemplatePath), buildIssued);
}

}  // namespace Zavel::Scenes::Setting::Dialogs
