/*
 * Checks the text input dialog from typing to its two callbacks, and the nickname dialog built on
 * top of it. Text enters either through injected keyboard input, which needs a focused field and a
 * frame step, or directly through SetText and the starting text. The field filters and shortens
 * it, Decision passes it to a callback while the dialog stays open, and Cancel closes the dialog
 * first and calls back afterwards. `decided` collects the texts handed over by dialogs opened
 * through the fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/ChangeNickNameDialog.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "engine/ui/keyboard.h"
#include "tests/chrome/ChromeFixture.h"

using chrome_test::kReleaseFrames;
using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Scenes::Common::Dialog::ChangeNickNameDialog;
using Zavel::Scenes::Common::Dialog::TextInputDialog;

namespace {

// Screen points of the dialog's parts (centred on the 640 × 1136 reference).
constexpr engine::Vec2 kField{320, 548};
constexpr engine::Vec2 kCancel{190, 418};
constexpr engine::Vec2 kDecision{450, 418};

// One code point each, but four bytes here and three in the next constant, so a limit that counted
// bytes would show up in the tests.
const char* const kEmoji = "\xF0\x9F\x98\x80";
const char* const kKana = "\xE3\x81\x82";

struct TextInputDialogTest : chrome_test::ChromeFixture {
    std::vector<std::string> decided;
    int cancelled = 0;

    TextInputDialog* Open(const std::optional<std::string>& start, int max) {
        return TextInputDialog::Create(
            "title", "main", start, max, [this](const std::string& t) { decided.push_back(t); },
            [this] { ++cancelled; });
    }
    // The injected text reaches the field during the next frame, hence the step. The field must
    // already have focus.
    void Type(const std::string& utf8) {
        engine::Keyboard::InjectText(utf8);
        h.StepFrames(1);
    }
};

}  // namespace

TEST_F(TextInputDialogTest, TypingFiltersPerCodePointAndCutsToTheMaximum) {
    struct Case {
        const char* name;
        int max;
        std::string typed;
        std::string expected;
    };
    // Filtering works on whole code points: a rejected one vanishes completely while its
    // neighbours stay. In the last case 13 kana are typed and 12 remain, which is 36 bytes, so the
    // maximum counts characters and not bytes.
    const Case cases[] = {
        {"angle brackets", 12, "a<b>c", "abc"},
        {"an emoji (above U+FFFF)", 12, std::string("x") + kEmoji + "y", "xy"},
        {"kana pass", 12, std::string(kKana) + kKana, std::string(kKana) + kKana},
        {"twenty pasted into twelve", 12, "abcdefghijklmnopqrst", "abcdefghijkl"},
        {"twelve kana fill it", 12,
         [] {
             std::string s;
             for (int i = 0; i < 13; ++i)
                 s += kKana;
             return s;
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 12; ++i)
                 s += kKana;
             return s;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextInputDialog* dialog = Open(std::nullopt, c.max);
        h.StepFrames(1);
        // Without focus the typed text would have no field to go to, so focus is asserted before
        // typing.
        Tap(kField);
        ASSERT_TRUE(dialog->inputField->IsFocused());
        Type(c.typed);
        EXPECT_EQ(dialog->inputField->GetText(), c.expected);
        engine::SceneObject::Destroy(&dialog->Owner());
        h.StepFrames(1);
    }
}

TEST_F(TextInputDialogTest, TextSetAroundTheCharacterFilterIsFilteredAndCutAsWell) {
    TextInputDialog* dialog = Open(std::nullopt, 4);
    // A platform paste handed over whole reaches the field as a code-set text.
    dialog->inputField->SetText(std::string("<a>") + kEmoji + "bcdef");
    EXPECT_EQ(dialog->inputField->GetText(), "abcd");
}

TEST_F(TextInputDialogTest, StartingTextIsShownWholeUntilTheNextChangeCutsIt) {
    // Sixteen letters against a maximum of twelve: the starting text is not cut when the dialog
    // opens.
    TextInputDialog* dialog = Open("abcdefghijklmnop", 12);
    h.StepFrames(1);
    EXPECT_EQ(dialog->inputField->GetText(), "abcdefghijklmnop");
    Tap(kField);
    // The typed z makes the field apply its limit. Only the first twelve letters survive, so the z
    // is lost along with the surplus.
    Type("z");
    EXPECT_EQ(dialog->inputField->GetText(), "abcdefghijkl");
}

TEST_F(TextInputDialogTest, StartingTextHasItsEscapesResolvedAndAbsentIsEmpty) {
    // The literal stands for a, two backslashes and b. The dialog resolves the escaped pair into a
    // single backslash.
    EXPECT_EQ(Open("a\\\\b", 12)->inputField->GetText(), "a\\b");
    EXPECT_EQ(Open(std::nullopt, 12)->inputField->GetText(), "");
    EXPECT_EQ(Open("", 12)->inputField->GetText(), "");
}

TEST_F(TextInputDialogTest, DecisionHandsOverTheTextAndKeepsTheDialogOpen) {
    TextInputDialog* dialog = Open("name", 12);
    h.StepFrames(1);
    // Tapping twice shows that the first decision neither closes the dialog nor disables its
    // button. Closing is left to whoever receives the text.
    Tap(kDecision, kReleaseFrames);
    Tap(kDecision, kReleaseFrames);
    EXPECT_EQ(decided, (std::vector<std::string>{"name", "name"}));
    ASSERT_EQ(DialogManager::Instance().Dialogs().size(), 1u);
    EXPECT_EQ(DialogManager::Instance().Dialogs().back().Dialog.Get(), dialog);
}

TEST_F(TextInputDialogTest, CancelDestroysTheDialogBeforeItsCallbackSoTheCallbackMayOpenAnother) {
    TextInputDialog* second = nullptr;
    // The callback captures `first` by reference. That works because it runs on the later tap,
    // when the variable has long been assigned.
    engine::Ref<TextInputDialog> first = TextInputDialog::Create(
        "t", "m", "x", 12, [](const std::string&) {},
        [&] {
            // While the callback runs, the old dialog is marked for destruction but can still be
            // reached. It is gone once the frames after the tap have passed.
            EXPECT_TRUE(first->Owner().IsDestroyRequested());
            second = Open("y", 12);
        });
    h.StepFrames(1);
    Tap(kCancel, kReleaseFrames);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first);
    // The manager has to drop the first entry without touching the second, which was added while
    // the first was still closing.
    ASSERT_EQ(DialogManager::Instance().Dialogs().size(), 1u);
    EXPECT_EQ(DialogManager::Instance().Dialogs().back().Dialog.Get(), second);
    EXPECT_TRUE(second->Owner().ActiveInHierarchy());
}

TEST_F(TextInputDialogTest, AnAbsentCancelCallbackStillCloses) {
    // Calling an empty std::function throws, so the dialog has to check the callback before using
    // it and close in either case.
    engine::Ref<TextInputDialog> dialog = TextInputDialog::Create(
        "t", "m", "x", 12, [](const std::string&) {}, nullptr);
    h.StepFrames(1);
    Tap(kCancel, kReleaseFrames);
    EXPECT_FALSE(dialog);
}

TEST_F(TextInputDialogTest, PasswordModeShowsStarsAndHandsOverTheText) {
    auto* dialog = TextInputDialog::Create(
        "t", "m", std::nullopt, 16, [this](const std::string& t) { decided.push_back(t); }, nullptr,
        TextInputDialog::InputMode::Password);
    h.StepFrames(1);
    Tap(kField);
    Type("pw12");
    // The mask exists only in the displayed text component, one star per character. The decision
    // below still delivers what was typed.
    EXPECT_EQ(dialog->inputField->TextComponent()->GetText(), "****");
    Tap(kDecision, kReleaseFrames);
    EXPECT_EQ(decided, std::vector<std::string>{"pw12"});
}

TEST_F(TextInputDialogTest, NicknameDialogOpensWithItsTextsAndTheCurrentName) {
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
        {"G_tutorial_createname_title_0001", "名前の登録"},
        {"G_tutorial_createname_0001", "名前を入力してください"},
        {"G_system_nameedit_title_001", "名前の変更"},
        {"G_system_nameedit_dialog_001", "新しい名前を入力してください"},
    });
    // The stored nickname is what both variants of the dialog must show as their starting text.
    SetNickName("\xE3\x81\xB5\xE3\x81\xBC");
    struct Case {
        ChangeNickNameDialog::OpenType type;
        const char* title;
        const char* main;
    };
    const Case cases[] = {
        {ChangeNickNameDialog::OpenType::Introduction, "名前の登録", "名前を入力してください"},
        {ChangeNickNameDialog::OpenType::MyProfile, "名前の変更", "新しい名前を入力してください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TextInputDialog* dialog = ChangeNickNameDialog::Open(
            c.type, [](const std::string&) {}, nullptr);
        EXPECT_EQ(dialog->titleText->GetText(), c.title);
        EXPECT_EQ(dialog->mainText->GetText(), c.main);
        EXPECT_EQ(dialog->inputField->GetText(), "\xE3\x81\xB5\xE3\x81\xBC");
        engine::SceneObject::Destroy(&dialog->Owner());
        h.StepFrames(1);
    }
    // A try block is used so that the message can be compared as well as the exception type. It
    // has to match character for character, including the number of the rejected type.
    try {
        ChangeNickNameDialog::Open(
            static_cast<ChangeNickNameDialog::OpenType>(7), [](const std::string&) {}, nullptr);
        FAIL() << "an unknown open type opened a dialog";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "unknwon ChangeUserNameDialog openType:7");
    }
    // The list may still hold entries of dialogs that are already gone. An entry counts as open
    // only if its reference is alive and no destruction was requested, and the refused call must
    // have left none of those.
    for (const auto& entry : DialogManager::Instance().Dialogs()) {
        EXPECT_FALSE(entry.Dialog && !entry.Dialog->Owner().IsDestroyRequested());
    }
}
