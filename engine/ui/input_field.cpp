/*
 * Edits one line of UTF-8 text and mirrors it into a text component and a placeholder. Code
 * replaces the text through set(), while typing goes through Insert() and erase(); these change
 * the string, call show(), and raise the value-changed event, if at all, last, so listeners find
 * the display up to date. The caret counts code points, the string is stored in bytes and the
 * limit counts UTF-16 units, so positions are converted at each edit. Keyboard input is acted on
 * only while `focused` is set, from OnSelect() until OnDeselect() or OnDisable().
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/text/utf.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event.h"

namespace engine {
namespace {
int CodePointCount(std::string_view s) {
    return static_cast<int>(Utf8ToCodePoints(s).size());
}

// The byte offset of code point `index` (the end when past it).
std::size_t ByteOffset(std::string_view s, int index) {
    // In "aéb", index 2 gives offset 3: one byte for a and two for é.
    std::size_t offset = 0;
    for (int i = 0; i < index && offset < s.size(); ++i) {
        offset += DecodeUtf8(s, offset).length;
    }
    return offset;
}

bool Insertable(char32_t c) {
    return c >= 0x20 && c != 0x7F && c <= 0x10FFFF;
}
}  // namespace

// The validator, the listeners, the focus and the caret start at their defaults in a copy. The two
// references still name the source's objects until OnCloned() remaps them.
InputField::InputField(const InputField& other)
    : Selectable(other),
      text(other.text),
      characterLimit(other.characterLimit),
      contentType(other.contentType),
      textComponent(other.textComponent),
      placeholder(other.placeholder) {}

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    textComponent = map.Remap(textComponent);
    placeholder = map.Remap(placeholder);
}

void InputField::SetText(std::string_view value) {
    set(value, true);
}
void InputField::SetTextWithoutNotify(std::string_view value) {
    set(value, false);
}

void InputField::set(std::string_view value, bool notify) {
    if (characterLimit > 0) {
        value = CutToUtf16Length(value, static_cast<std::size_t>(characterLimit));
    }
    bool changed = value != text;
    text = value;
    // A shorter text may leave the caret past its end.
    caret = std::min(caret, CodePointCount(text));
    show();
    if (changed && notify) {
        onValueChanged.Invoke(text);
    }
}

void InputField::SetCharacterLimit(int value) {
    characterLimit = std::max(0, value);
    set(text, true);
}

void InputField::SetContentType(ContentType value) {
    contentType = value;
    show();
}

void InputField::SetTextComponent(Text* value) {
    textComponent = value;
    // What a player types is shown as typed, markup included.
    if (value) {
        value->SetRichText(false);
    }
    show();
}

void InputField::SetPlaceholder(Graphic* value) {
    placeholder = value;
    show();
}

void InputField::SetCaretPosition(int value) {
    caret = std::clamp(value, 0, CodePointCount(text));
}

void InputField::Insert(std::string_view utf8) {
    bool changed = false;
    for (char32_t c : Utf8ToCodePoints(utf8)) {
        if (!Insertable(c)) {
            continue;
        }
        if (validate) {
            c = validate(text, caret, c);
            // The hook's replacement is tested again, so it can't bring in a line break either.
            if (c == 0 || !Insertable(c)) {
                continue;
            }
        }
        std::string piece;
        AppendUtf8(piece, c);
        // A character that doesn't fit is skipped, not the rest: with limit 5 and "abcd", an emoji
        // of two units is dropped (4 + 2 > 5) but a following "e" still goes in.
        if (characterLimit > 0 &&
            Utf16Length(text) + Utf16Length(piece) > static_cast<std::size_t>(characterLimit)) {
            continue;
        }
        text.insert(ByteOffset(text, caret), piece);
        ++caret;
        changed = true;
    }
    if (changed) {
        show();
        onValueChanged.Invoke(text);
    }
}

void InputField::erase(int index) {
    // An index equal to the length is refused too, so Delete at the end of the text changes
    // nothing and raises no event.
    if (index < 0 || index >= CodePointCount(text)) {
        return;
    }
    std::size_t from = ByteOffset(text, index);
    text.erase(from, DecodeUtf8(text, from).length);
    show();
    onValueChanged.Invoke(text);
}

void InputField::show() {
    if (Text* t = textComponent.Get()) {
        if (contentType == ContentType::Password) {
            t->SetText(std::string(static_cast<std::size_t>(CodePointCount(text)), '*'));
        } else {
            t->SetText(text);
        }
    }
    if (Graphic* p = placeholder.Get()) {
        p->SetEnabled(text.empty());
    }
}

void InputField::OnPointerClick(PointerEvent& event) {
    if (event.button != PointerButton::Primary || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (EventSystem* events = EventSystem::Current()) {
        events->SetSelected(&Owner());
    }
}

void InputField::OnSelect() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        focused = true;
        caret = CodePointCount(text);
    }
}

void InputField::OnDeselect() {
    // Focus is cleared before the event, so a repeated call, even from a listener, doesn't raise
    // it twice.
    if (std::exchange(focused, false)) {
        onEndEdit.Invoke(text);
    }
}

void InputField::OnTextInput(std::string_view utf8) {
    if (focused && IsInteractable()) {
        Insert(utf8);
    }
}

void InputField::OnEditKey(EditKey key) {
    if (!focused || !IsInteractable()) {
        return;
    }
    switch (key) {
        case EditKey::Backspace:
            if (caret > 0) {
                // The caret moves first because it must already be valid when erase() raises the
                // event.
                --caret;
                erase(caret);
            }
            break;
        case EditKey::Delete:
            erase(caret);
            break;
        case EditKey::Left:
            SetCaretPosition(caret - 1);
            break;
        case EditKey::Right:
            SetCaretPosition(caret + 1);
            break;
        case EditKey::Home:
            caret = 0;
            break;
        case EditKey::End:
            caret = CodePointCount(text);
            break;
        case EditKey::Submit:
            if (EventSystem* events = EventSystem::Current();
                events && events->Selected() == &Owner()) {
                events->SetSelected(nullptr);
            } else {
                OnDeselect();
            }
            break;
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Done while `focused` is still set, since OnDeselect() raises the end-edit event only then.
    if (EventSystem* events = EventSystem::Current(); events && events->Selected() == &Owner()) {
        events->SetSelected(nullptr);
    }
    focused = false;
}

}  // namespace engine
