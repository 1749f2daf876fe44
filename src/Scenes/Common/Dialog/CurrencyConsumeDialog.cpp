/*
 * Creates the confirmation for spending currency from a downloaded template. Create validates the
 * action, fills the texts, wires both buttons and takes in the caller's rows; each button ends in
 * closeThroughStack, which reports the dialog to the dialog manager.
 */
#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"

#include <stdexcept>
#include <utility>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"

namespace Zavel::Scenes::Common::Dialog {

CurrencyConsumeDialog* CurrencyConsumeDialog::Create(
    const std::string& title, const std::string& content, std::function<void()> decisionAction,
    std::span<engine::SceneObject* const> elements) {
    // Checked before the template is instantiated, so a refused call leaves no half-built dialog
    // behind.
    if (!decisionAction) {
        throw std::invalid_argument("CurrencyConsumeDialog needs a decision action");
    }
    auto* dialog =
        InstantiateDownloadedTemplate(
            AssetBundleItem::
                Scenes__Common__Dialog__CurrencyConsumeDialog__UITemplates__CurrencyConsumeDialog)
            ->GetComponent<CurrencyConsumeDialog>();
    dialog->titleText->SetText(title);
    dialog->contentText->SetText(content);
    engine::Ref<CurrencyConsumeDialog> self = dialog;
    dialog->cancelButton->SetOnClickAction([self] {
        if (self) {
            self->closeThroughStack();
        }
    });
    // The decision runs first and the dialog closes afterwards. The Ref is tested after the call
    // because the action may itself have removed the dialog.
    dialog->decisionButton->SetOnClickAction([self, decide = std::move(decisionAction)] {
        decide();
        if (self) {
            self->closeThroughStack();
        }
    });
    for (engine::SceneObject* element : elements) {
        // Null entries are skipped, so a caller can pass a fixed set of rows with some absent.
        if (element) {
            element->SetParent(dialog->beforeAfterArea.Get(), false);
        }
    }
    return dialog;
}

void CurrencyConsumeDialog::closeThroughStack() {
    Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance().OnDialogDestroy(
        this);
}

// Each template reference is pointed at the clone's own part; a field left out would not follow
// the copy.
void CurrencyConsumeDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    titleText = map.Remap(titleText);
    contentText = map.Remap(contentText);
    cancelButton = map.Remap(cancelButton);
    decisionButton = map.Remap(decisionButton);
    beforeAfterArea = map.Remap(beforeAfterArea);
}

}  // namespace Zavel::Scenes::Common::Dialog
