/*
 * Writes the words for a dialog button's picture into the button's "Label" child, found by the
 * sprite's name in a fixed table.
 */
#include "Common/Dialog/DialogButtonLabel.h"

#include <string_view>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Dialog {

namespace {

// By picture name, the common dialog's and the title dialogs' alike.
constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
    {"BtnOk01", "OK"},
    {"BtnYes01", "はい"},
    {"BtnNo01", "いいえ"},
    {"BtnCancel01", "キャンセル"},
    {"BtnContract01", "利用規約"},
    {"BtnNoAgree01", "同意しない"},
    {"BtnAgree01", "同意する"},
    {"BtnDelete01", "削除"},
    {"BtnRetry01", "リトライ"},
};

}  // namespace

void DialogButtonLabel::Apply(UIComponents::UIButton& button, const engine::SpritePtr& sprite) {
    auto* labelObject = button.Owner().Find("Label");
    auto* label = labelObject ? labelObject->GetComponent<UIComponents::UIText::UIText>() : nullptr;
    // A button without a "Label" child, or whose child has no text component, is left as it is.
    if (!label) {
        return;
    }
    // Stays empty for a null sprite or a name not in the table, which wipes the words of an
    // earlier picture.
    std::string_view text;
    for (const auto& [name, words] : kLabels) {
        if (sprite && sprite->name == name) {
            text = words;
        }
    }
    label->SetText(text);
}

}  // namespace Zavel::Common::Dialog
