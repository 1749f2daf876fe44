/*
 * Fills a cloned text entry dialog and wires its field and two buttons. An edit passes two stages:
 * the field's validator turns away single characters, then the value-changed listener filters the
 * whole text again and cuts it to the maximum. Both stages use the same test, so they refuse the
 * same characters. Decision passes on the text the field holds and leaves the dialog open, while
 * cancel destroys the dialog itself.
 */
#include "Scenes/Common/Dialog/TextInputDialog.h"

#include <algorithm>
#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/DisplayTextUtility.h"
#include "engine/text/utf.h"

namespace Zavel::Scenes::Common::Dialog {

using Zavel::Common::Resource::ResourceItem;
using Zavel::Common::Resource::ResourceLoader;

namespace {

// An absent id stays absent and is not looked up, so Create shows it as empty text.
std::optional<std::string> messageOf(const std::optional<std::string>& id) {
    if (!id) {
        return std::nullopt;
    }
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(*id);
}

}  // namespace

TextInputDialog* TextInputDialog::Create(const std::optional<std::string>& titleText,
                                         const std::optional<std::string>& mainText,
                                         const std::optional<std::string>& inputText,
                                         int maxInputTextLengh, DecisionCallback onDecisionCallback,
                                         std::function<void()> onCancelCallback, InputMode mode) {
    auto* dialog =
        ResourceLoader::LoadInstantiateTemplate(
            ResourceItem::Scenes__Common__Dialog__TextInputDialog__UITemplates__TextInputDialog)
            ->GetComponent<TextInputDialog>();
    dialog->maxInputTextLengh = maxInputTextLengh;
    dialog->titleText->SetText(titleText.value_or(""));
    dialog->mainText->SetText(mainText.value_or(""));

    engine::InputField& field = *dialog->inputField;
    field.SetContentType(mode);
    // The maximum is not given to the field; onTextChanged applies it after filtering, so refused
    // characters do not use up any of it.
    field.SetCharacterLimit(0);
    field.SetTextWithoutNotify(
        inputText && !inputText->empty()
            ? Zavel::Common::Utility::DisplayTextUtility::Unescape(*inputText)
            : std::string());

    // The callbacks below are stored outside the dialog's control, so they hold this Ref and test
    // it before touching the dialog.
    engine::Ref<TextInputDialog> self = dialog;
    dialog->buttonDecision->SetOnClickAction([self, decide = std::move(onDecisionCallback)] {
        if (self) {
            decide(self->inputField->GetText());
        }
    });
    dialog->buttonCancel->SetOnClickAction([self, cancel = std::move(onCancelCallback)] {
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
        // Tested apart from `self`: the caller hears of the cancel even if the dialog is already
        // gone, and may also pass no callback.
        if (cancel) {
            cancel();
        }
    });
    field.SetValidator(&TextInputDialog::onValidateInput);
    field.OnValueChanged().AddListener([self](const std::string& text) {
        if (self) {
            self->onTextChanged(text);
        }
    });
    return dialog;
}

TextInputDialog* TextInputDialog::CreateFromMessageMasterId(
    const std::optional<std::string>& titleTextMessageId,
    const std::optional<std::string>& mainTextMessageId,
    const std::optional<std::string>& inputText, int maxInputTextLengh,
    DecisionCallback onDecisionCallback, std::function<void()> onCancelCallback, InputMode mode) {
    // Only the title and main text are ids to look up; `inputText` is passed on as literal text.
    return Create(messageOf(titleTextMessageId), messageOf(mainTextMessageId), inputText,
                  maxInputTextLengh, std::move(onDecisionCallback), std::move(onCancelCallback),
                  mode);
}

char32_t TextInputDialog::onValidateInput(const std::string&, int, char32_t addedChar) {
    // U+FFFF still passes and U+10000 is the first refused. What passes takes one UTF-16 unit
    // each, so the later cut by UTF-16 length counts whole code points.
    if (std::find(RemoveCharacters.begin(), RemoveCharacters.end(), addedChar) !=
            RemoveCharacters.end() ||
        addedChar > 0xFFFF) {
        return EmptyChara;
    }
    return addedChar;
}

// A text set by code (a paste the platform handed over whole, a composition) reaches here
// without the per-character filter, so it is filtered once more before it is cut.
void TextInputDialog::onTextChanged(const std::string& text) {
    std::string filtered;
    filtered.reserve(text.size());
    // Steps by whole code points, so the bytes of a refused character are skipped together: "a<b"
    // becomes "ab".
    for (std::size_t offset = 0; offset < text.size();) {
        const auto decoded = engine::DecodeUtf8(text, offset);
        // U+0000 is dropped too, because it equals EmptyChara.
        if (onValidateInput(text, 0, decoded.codePoint) != EmptyChara) {
            filtered.append(text, offset, decoded.length);
        }
        offset += decoded.length;
    }
    // A negative maximum counts as 0 and empties the field. With a maximum of 3, "a<bcd" is
    // filtered to "abcd" and then cut to "abc".
    const std::string_view cut = engine::CutToUtf16Length(
        filtered, static_cast<std::size_t>(std::max(0, maxInputTextLengh)));
    // Writes back only a real difference, and without notifying, so the listener is not run again
    // by its own correction.
    if (cut != inputField->GetText()) {
        inputField->SetTextWithoutNotify(cut);
    }
}

// Swaps each Ref from the template's part to the matching part of the new copy. A further Ref to a
// template part needs its line here, or the copy would keep pointing into the template.
void TextInputDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    mainText = map.Remap(mainText);
    titleText = map.Remap(titleText);
    buttonDecision = map.Remap(buttonDecision);
    buttonCancel = map.Remap(buttonCancel);
    inputField = map.Remap(inputField);
}

}  // namespace Zavel::Scenes::Common::Dialog
