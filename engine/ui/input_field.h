#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A one-line text field. A click selects it for the keyboard; typed text, and pasted or
// composed text alike, is inserted at the caret one code point at a time, each through the
// validation hook (a result of 0 drops the character) and the character limit, so nothing
// reaches the text unfiltered. Line breaks and control characters are never inserted. The
// text component shows markup as typed (its rich text is turned off).
// Lengths count UTF-16 code units, the unit of the game's limits; cuts fall between code
// points. The shown text is the field's text, or one '*' per code point in password mode.
class InputField : public Selectable,
                   public PointerClickHandler,
                   public SelectHandler,
                   public KeyboardHandler {
public:
    enum class ContentType { Standard, Password };
    // (current text, caret index in code points, the character) → the character to insert.
    using Validator = std::function<char32_t(const std::string&, int, char32_t)>;

    InputField() = default;
    InputField(const InputField& other);

    const std::string& GetText() const { return text; }
    // Sets the text as code does (no validation), cut to the limit; raises the value-changed
    // event when the text changes.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    // In UTF-16 code units; 0 for none. Cuts the current text when lowered.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);
    ContentType GetContentType() const { return contentType; }
    void SetContentType(ContentType value);
    void SetValidator(Validator validator) { validate = std::move(validator); }

    Text* TextComponent() const { return textComponent.Get(); }
    void SetTextComponent(Text* value);
    // Shown while the text is empty.
    Graphic* Placeholder() const { return placeholder.Get(); }
    void SetPlaceholder(Graphic* value);

    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged; }
    // Raised when editing ends: by submitting or by selecting something else.
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit; }

    bool IsFocused() const { return focused; }
    // In code points.
    int CaretPosition() const { return caret; }
    void SetCaretPosition(int value);
    // Inserts at the caret as typing does.
    void Insert(std::string_view utf8);

    void OnPointerClick(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void set(std::string_view value, bool notify);
    void erase(int codePointIndex);
    void show();

    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Validator validate;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    bool focused = false;
    int caret = 0;
};

}  // namespace engine
