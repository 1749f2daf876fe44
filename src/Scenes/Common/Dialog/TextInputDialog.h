#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "Common/Dialog/DialogBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/ui/input_field.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Dialog {

// The one dialog the player types into: it filters what can be typed and cuts the text to its
// maximum as it changes, but does not judge it; the decision hands the text to the caller, who
// closes the dialog (destroys its object) once the text is accepted.
class TextInputDialog : public Zavel::Common::Dialog::DialogBase {
public:
    using DecisionCallback = std::function<void(const std::string&)>;
    // Secrets (the take-over password) are shown as '*'.
    using InputMode = engine::InputField::ContentType;

    static constexpr std::array<char32_t, 2> RemoveCharacters{U'<', U'>'};
    static constexpr char32_t EmptyChara = 0;

    // Absent texts show as empty. The starting text is not cut to the maximum: the first
    // change does that. `onDecisionCallback` is required.
    static TextInputDialog* Create(const std::optional<std::string>& titleText,
                                   const std::optional<std::string>& mainText,
                                   const std::optional<std::string>& inputText,
                                   int maxInputTextLengh, DecisionCallback onDecisionCallback,
                                   std::function<void()> onCancelCallback,
                                   InputMode mode = InputMode::Standard);
    static TextInputDialog* CreateFromMessageMasterId(
        const std::optional<std::string>& titleTextMessageId,
        const std::optional<std::string>& mainTextMessageId,
        const std::optional<std::string>& inputText, int maxInputTextLengh,
        DecisionCallback onDecisionCallback, std::function<void()> onCancelCallback,
        InputMode mode = InputMode::Standard);

    // The field's filter: '<', '>' and every code point above U+FFFF give EmptyChara.
    static char32_t onValidateInput(const std::string& text, int charIndex, char32_t addedChar);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> mainText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonDecision;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonCancel;
    engine::Ref<engine::InputField> inputField;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onTextChanged(const std::string& text);

    int maxInputTextLengh = 0;
};

}  // namespace Zavel::Scenes::Common::Dialog
