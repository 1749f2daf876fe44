/*
 * Checks how a text widget turns escaped strings, message ids and format texts into the text it
 * displays, including its own line breaks and ellipsis. Expectations compare GetViewText, where a
 * break inserted by the widget appears as a line feed. Messages are merged into a shared master
 * table under ids that differ from test to test. The widget tests create a harness before any
 * widget, as scene objects and fonts belong to its runtime. Widths are chosen as multiples of 30,
 * so a line holds a known number of characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/DisplayTextUtility.h"
#include "engine/core/scene_object.h"
#include "engine/render/font.h"
#include "engine/testing/harness.h"
#include "engine/text/utf.h"
#include "engine/ui/rect_transform.h"
#include "tests/common/ServerLogCapture.h"

using Zavel::Common::UIComponents::UIText::UIText;
using Zavel::Common::Utility::DisplayTextUtility;

namespace {

// A widget at font size 30, in which a full-width character is 30 units wide.
UIText* MakeText(engine::Vec2 size) {
    auto* object = engine::SceneObject::Create("Text");
    engine::RectTransform::Of(*object).SetSizeDelta(size);
    auto* text = object->AddComponent<UIText>();
    text->SetFontSize(30);
    return text;
}

}  // namespace

// A backslash is dropped and the next character kept, except that n becomes a line feed; \t
// therefore gives a plain t. A backslash at the end vanishes, and one before あ must keep all bytes
// of that character.
TEST(DisplayTextUtility, UnescapesByTextElements) {
    const struct {
        const char* in;
        const char* out;
    } kCases[] = {
        {"", ""},     {"abc", "abc"},   {"a\\nb", "a\nb"}, {"\\\\", "\\"}, {"\\'\\`\\\"", "'`\""},
        {"\\t", "t"}, {"end\\", "end"}, {"\\あ", "あ"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(DisplayTextUtility::Unescape(c.in), c.out) << c.in;
    }
}

TEST(UIText, MessageIdsAreRememberedUntilADifferentTextIsSet) {
    engine::testing::Harness h;
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"fw_text_level", "レベル{0}"}, {"fw_text_brace", "顔{"}});
    auto* text = engine::SceneObject::Create("Text")->AddComponent<UIText>();

    const engine::FormatArg level[] = {engine::FormatArg(12)};
    // The argument fills {0}, giving レベル12, and the widget remembers the id next to the finished
    // text.
    text->SetTextFromMessageMasterId("fw_text_level", level);
    EXPECT_EQ(text->GetViewText(), "レベル12");
    EXPECT_EQ(text->MessageMasterId(), "fw_text_level");
    // Equal to the text on display, so the call returns without dropping the id; "abc" differs and
    // clears it.
    text->SetText("レベル12");
    EXPECT_EQ(text->MessageMasterId(), "fw_text_level") << "the same text changes nothing";
    text->SetText("abc");
    EXPECT_FALSE(text->MessageMasterId());

    // An unknown id shows an empty text but is still remembered.
    text->SetTextFromMessageMasterId("fw_text_unknown");
    EXPECT_EQ(text->GetViewText(), "");
    EXPECT_EQ(text->MessageMasterId(), "fw_text_unknown");

    // A stray brace in a message text shows as written instead of failing the caller.
    text->SetTextFromMessageMasterId("fw_text_brace");
    EXPECT_EQ(text->GetViewText(), "顔{");

    text->SetText("a\\nb");
    EXPECT_EQ(text->GetText(), "a\nb");
    text->SetMessageMasterId(std::string());
    EXPECT_EQ(text->GetViewText(), "");
    EXPECT_FALSE(text->MessageMasterId());
}

// Five full-width characters to a line: a line that would begin with a closing mark takes the
// character before it along, and one that would end with an opening mark gives the mark away.
TEST(UIText, LineBreakingMovesForbiddenCharactersAcrossLines) {
    engine::testing::Harness h;
    // Characters that may not begin a line. UTF-32 makes each one a single element to loop over;
    // in UTF-8 many take several bytes.
    const std::u32string front =
        U",)]｝、。）〕〉》」』】〙〗〟’”｠»ァィゥェォッャュョヮヵヶっぁぃぅぇぉっゃゅょゎ‐゠–〜ー?"
        U"!"
        U"！？‼⁇⁈⁉・:;。.";
    // Characters that may not end a line.
    const std::u32string back = U"(（[｛〔〈《「『【〘〖〝‘“｟«";
    UIText* text = MakeText({150, 600});
    for (char32_t c : front) {
        std::string mark;
        engine::AppendUtf8(mark, c);
        text->SetText("あいうえお" + mark + "かき");
        // Five characters fill the 150 units, so the mark would open line two. The break moves one
        // place forward, and お goes down with it.
        EXPECT_EQ(text->GetViewText(), "あいうえ\nお" + mark + "かき") << mark;
    }
    for (char32_t c : back) {
        std::string mark;
        engine::AppendUtf8(mark, c);
        text->SetText("あいうえ" + mark + "おかき");
        // Here the mark would be fifth and last on its line, so the break goes in front of it.
        EXPECT_EQ(text->GetViewText(), "あいうえ\n" + mark + "おかき") << mark;
    }
}

TEST(UIText, LineBreakingEdgeCases) {
    engine::testing::Harness h;
    constexpr auto kWrap = engine::HorizontalOverflow::Wrap;
    // Two cases traced: after the empty line, いうえおか fills a line and 。 would start the next, yet
    // no break is added since checking has stopped. With tags, <b> has no width, so お is still the
    // fifth character and moves down with 。, and the break lands inside the tag pair.
    const struct {
        const char* what;
        engine::Vec2 size;
        engine::HorizontalOverflow overflow;
        const char* in;
        const char* out;
    } kCases[] = {
        {"a closing mark after a line feed stays",
         {150, 600},
         kWrap,
         "あいう\n。かき",
         "あいう\n。かき"},
        {"an escaped line feed breaks as one",
         {150, 600},
         kWrap,
         "あいう\\n。かき",
         "あいう\n。かき"},
        {"nothing after an empty line is examined",
         {150, 600},
         kWrap,
         "あ\n\nいうえおか。",
         "あ\n\nいうえおか。"},
        {"no wrapping, no breaking",
         {150, 600},
         engine::HorizontalOverflow::Overflow,
         "あいうえお。",
         "あいうえお。"},
        {"one character to a line changes nothing", {30, 600}, kWrap, "あ。い", "あ。い"},
        {"a mark too wide to share its line leaves an empty one",
         {45, 600},
         kWrap,
         "ab「う",
         "ab\n\n「う"},
        {"a rectangle without height still settles", {30, 0}, kWrap, "あ。", "\n\nあ。"},
        {"tags take no room and count as characters",
         {150, 600},
         kWrap,
         "<b>あいうえお。</b>",
         "<b>あいうえ\nお。</b>"},
    };
    for (const auto& c : kCases) {
        UIText* text = MakeText(c.size);
        text->SetHorizontalOverflow(c.overflow);
        text->SetText(c.in);
        // The case's description is printed on failure, as the texts themselves look much alike.
        EXPECT_EQ(text->GetViewText(), c.out) << c.what;
    }
}

TEST(UIText, EllipsisCutsWhatDoesNotFit) {
    engine::testing::Harness h;
    // Read from the font so that the box height follows its real metrics instead of an assumed
    // number. The extra unit below keeps rounding from losing the second line, while a third still
    // does not fit.
    const float lineHeight = engine::Font::Load(engine::Font::kDefaultResource)->LineHeight(30);
    // Five characters to a line, two lines high.
    UIText* text = MakeText({150, 2 * lineHeight + 1});
    text->SetTextWithEllipsisWhenOverflow("あいうえおかきくけこ", "...");
    EXPECT_EQ(text->GetViewText(), "あいうえおかきくけこ");
    text->SetTextWithEllipsisWhenOverflow("あいうえおかきくけこさしすせそたちつてと", "...");
    // Ten places are available; nine characters stay and the three dots take the tenth. The
    // ten-character text above fits exactly and gets no dots.
    EXPECT_EQ(text->GetViewText(), "あいうえおかきくけ...");
    text->SetTextWithEllipsisWhenOverflow("", "...");
    EXPECT_EQ(text->GetViewText(), "");
}

TEST(UIText, EllipsisForgetsTheMessageIdEvenWhenNothingChanges) {
    engine::testing::Harness h;
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"fw_text_ellipsis", "あい"}});
    UIText* text = MakeText({150, 600});
    // Both cases set exactly the text already on display. SetText would keep the id then, but the
    // ellipsis call must drop it.
    const struct {
        const char* what;
        const char* id;
        const char* text;
    } kCases[] = {
        {"the same text", "fw_text_ellipsis", "あい"},
        {"the empty text of an unknown id", "fw_text_ellipsis_unknown", ""},
    };
    for (const auto& c : kCases) {
        text->SetTextFromMessageMasterId(c.id);
        // Makes sure that an id was there to forget; otherwise the check below would pass without
        // proving anything.
        ASSERT_EQ(text->MessageMasterId(), c.id) << c.what;
        text->SetTextWithEllipsisWhenOverflow(c.text, "...");
        EXPECT_FALSE(text->MessageMasterId()) << c.what;
        EXPECT_EQ(text->GetViewText(), c.text) << c.what;
    }
}

// A format text that does not fit its arguments shows what does not fit as written, and fills
// the rest, from a message id and from a literal format alike, and each is reported once.
TEST(UIText, FormatErrorsShowTheTextAndAreReported) {
    engine::testing::Harness h;
    // Opened before the first text is set, so the count at the end covers each report made in this
    // test.
    Zavel::TestSupport::ServerLogCapture capture;
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"fw_text_report_brace", "顔{"}, {"fw_text_report_slot", "{0}個と{1}"}});
    UIText* text = MakeText({300, 600});
    const engine::FormatArg one[] = {engine::FormatArg(1)};

    text->SetTextFromMessageMasterId("fw_text_report_brace");
    EXPECT_EQ(text->GetViewText(), "顔{");
    EXPECT_EQ(text->MessageMasterId(), "fw_text_report_brace");
    // One argument fills {0} only, so {1} has nothing to show and stays as written. The text is a
    // literal, so the remembered id is cleared.
    text->SetText("目{1}", one);
    EXPECT_EQ(text->GetViewText(), "目{1}");
    EXPECT_FALSE(text->MessageMasterId());
    // The same faulty format again: it must add no second report.
    text->SetText("目{1}", one);
    text->SetTextFromMessageMasterId("fw_text_report_slot", one);
    // The valid slot is filled although the other one fails.
    EXPECT_EQ(text->GetViewText(), "1個と{1}");
    EXPECT_EQ(text->MessageMasterId(), "fw_text_report_slot");

    // Four faulty calls, three reports: the brace message, the literal once, and the slot message.
    ASSERT_EQ(capture.reports.size(), 3u);
    using Tag = Zavel::Common::Error::ServerLog::Request::Tag;
    EXPECT_EQ(capture.reports[0].tag, Tag::NotHandleException);
    // A report from a message names its id, one from a literal quotes the text, and a missing
    // argument is given by its index.
    EXPECT_NE(capture.reports[0].message.find("fw_text_report_brace"), std::string::npos);
    EXPECT_NE(capture.reports[1].message.find("目{1}"), std::string::npos);
    EXPECT_NE(capture.reports[2].message.find("argument 1 missing"), std::string::npos);
}
