/*
 * Runs an input field through taps and injected keyboard input and checks the stored text, the
 * shown text and the change events. Field builds the box, its text component and a listener that
 * collects each reported value. Tap gives the focus that injected keys and text need, while Insert
 * and SetText work from code without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/text/utf.h"
#include "engine/ui/input_field.h"
#include "engine/ui/keyboard.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::InputField;
using engine::SceneObject;

namespace {

// Drops what a name may not hold: angle brackets and characters outside the basic plane.
char32_t NameFilter(const std::string&, int, char32_t c) {
    // Returning 0 drops the character; another result is inserted in its place. The emoji in the
    // tests is U+1F600, above 0xFFFF.
    return c == U'<' || c == U'>' || c > 0xFFFF ? 0 : c;
}

struct Field : ui_test::UiFixture {
    InputField* field;
    engine::Text* shown;
    std::vector<std::string> changes;
    Field() {
        engine::Image* box = Box("field", {320, 568}, {300, 60});
        field = box->Owner().AddComponent<InputField>();
        shown = SceneObject::Create("text", &box->Owner())->AddComponent<engine::Text>();
        field->SetTextComponent(shown);
        field->OnValueChanged().AddListener([this](const std::string& t) { changes.push_back(t); });
    }
    void Tap() {
        h.TouchDown(0, {320, 568});
        h.StepFrames(1);
        h.TouchUp(0, {320, 568});
        h.StepFrames(1);
    }
};

}  // namespace

TEST(InputField, EveryInsertedCharacterPassesTheHookAndTheLimit) {
    struct Case {
        const char* name;
        int limit;
        std::vector<std::string> typed;  // one entry per delivery: a key press or a paste
        std::string expected;
    };
    // A limit of 0 means no limit. The emoji literals are split before the c because the hex
    // escape would take that letter as another digit. The last case types 13 characters of three
    // bytes each and keeps 12, so the limit does not count bytes.
    const Case cases[] = {
        {"typed one by one", 0, {"a", "<", "b", ">", "\xF0\x9F\x98\x80", "c"}, "abc"},
        {"pasted at once",
         0,
         {"a<b>\xF0\x9F\x98\x80"
          "c"},
         "abc"},
        {"line breaks and controls never enter", 0, {"a\nb\r\tc\x7F"}, "abc"},
        {"twelve of twenty", 12, {"abcdefghijklmnopqrst"}, "abcdefghijkl"},
        {"Japanese counts one unit each",
         12,
         {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D"
          "\xE3\x81\x8F\xE3\x81\x91\xE3\x81\x93\xE3\x81\x95\xE3\x81\x97\xE3\x81\x99"},
         "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D"
         "\xE3\x81\x8F\xE3\x81\x91\xE3\x81\x93\xE3\x81\x95\xE3\x81\x97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        f.field->SetCharacterLimit(c.limit);
        f.field->SetValidator(NameFilter);
        f.Tap();
        ASSERT_TRUE(f.field->IsFocused());
        // The deliveries are all injected before one frame runs, so several of them must be
        // handled in order.
        for (const std::string& t : c.typed) {
            engine::Keyboard::InjectText(t);
        }
        f.h.StepFrames(1);
        EXPECT_EQ(f.field->GetText(), c.expected);
        EXPECT_EQ(f.shown->GetText(), c.expected);
        ASSERT_FALSE(f.changes.empty());
        EXPECT_EQ(f.changes.back(), c.expected);
    }
}

TEST(InputField, LimitsCutBetweenCodePoints) {
    Field f;
    f.field->SetCharacterLimit(4);
    // Three units used, and the emoji needs two: it is dropped whole, the "d" still fits.
    f.field->Insert(
        "abc\xF0\x9F\x98\x80"
        "d");
    EXPECT_EQ(f.field->GetText(), "abcd");
    f.field->SetCharacterLimit(0);
    f.field->SetText("xyz\xF0\x9F\x98\x80");
    EXPECT_EQ(engine::Utf16Length(f.field->GetText()), 5u);
    // Three letters and a surrogate pair make 5 units. A cut at 4 would split the pair, so the
    // whole emoji goes and 3 units remain.
    f.field->SetCharacterLimit(4);
    EXPECT_EQ(f.field->GetText(), "xyz");
}

TEST(InputField, TheHookMayReplaceCharacters) {
    Field f;
    f.field->SetValidator([](const std::string& text, int index, char32_t c) -> char32_t {
        // The index counts code points, not bytes. Inserting ab1 into an empty field gives 0, 1
        // and 2, the length of the text so far each time.
        EXPECT_EQ(static_cast<int>(engine::Utf8ToCodePoints(text).size()), index);
        return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
    });
    f.field->Insert("ab1");
    EXPECT_EQ(f.field->GetText(), "AB1");
}

TEST(InputField, KeysEditAtTheCaretOnlyWhileFocused) {
    Field f;
    engine::Keyboard::InjectText("ignored");
    f.h.StepFrames(1);
    EXPECT_EQ(f.field->GetText(), "");

    f.Tap();
    // Home and Right put the caret after the h, Delete removes the three-byte character whole, the
    // e makes hello, and End with Backspace leaves hell. The text injected before the tap must not
    // reappear.
    engine::Keyboard::InjectText("h\xE3\x81\x82llo");
    engine::Keyboard::InjectKey(engine::EditKey::Home);
    engine::Keyboard::InjectKey(engine::EditKey::Right);
    engine::Keyboard::InjectKey(engine::EditKey::Delete);
    engine::Keyboard::InjectText("e");
    engine::Keyboard::InjectKey(engine::EditKey::End);
    engine::Keyboard::InjectKey(engine::EditKey::Backspace);
    f.h.StepFrames(1);
    EXPECT_EQ(f.field->GetText(), "hell");

    std::vector<std::string> ended;
    f.field->OnEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    // The field covers y 538 to 598, so this touch lands outside it, takes the focus away and ends
    // the edit once.
    f.h.TouchDown(0, {320, 100});
    f.h.StepFrames(1);
    f.h.TouchUp(0, {320, 100});
    f.h.StepFrames(1);
    EXPECT_FALSE(f.field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"hell"});
    engine::Keyboard::InjectText("!");
    f.h.StepFrames(1);
    EXPECT_EQ(f.field->GetText(), "hell");
}

TEST(InputField, CodeSetTextSkipsTheHookAndPasswordsShowStars) {
    Field f;
    f.field->SetValidator(NameFilter);
    f.field->SetText("<a\xE3\x81\x82>");
    EXPECT_EQ(f.field->GetText(), "<a\xE3\x81\x82>");
    EXPECT_EQ(f.changes.size(), 1u);
    f.field->SetText("<a\xE3\x81\x82>");
    // Setting the same text again reports no change.
    EXPECT_EQ(f.changes.size(), 1u);
    f.field->SetContentType(InputField::ContentType::Password);
    // One star per character: four for six bytes of text. The stored value stays as it was.
    EXPECT_EQ(f.shown->GetText(), "****");
    EXPECT_EQ(f.field->GetText(), "<a\xE3\x81\x82>");
}

TEST(InputField, MarkupInTheTextIsShownAsTyped) {
    Field f;
    f.shown->SetFontResource(engine::Font::kDefaultResource);
    f.field->SetText("<b>x</b>");
    const engine::TextLayout& layout = f.shown->CurrentLayout();
    // The tags count as plain text, 3 + 1 + 4 characters, and each character must take up width.
    ASSERT_EQ(layout.characterCount, 8);
    for (int i = 0; i < layout.characterCount; ++i) {
        EXPECT_GT(layout.characters[i].advance, 0) << "character " << i;
    }
}
