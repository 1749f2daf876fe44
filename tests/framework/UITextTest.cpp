#include <gtest/gtest.h>

#include <string>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/DisplayTextUtility.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"

using Zavel::Common::UIComponents::UIText::UIText;
using Zavel::Common::Utility::DisplayTextUtility;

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
    text->SetTextFromMessageMasterId("fw_text_level", level);
    EXPECT_EQ(text->GetViewText(), "レベル12");
    EXPECT_EQ(text->MessageMasterId(), "fw_text_level");
    text->SetText("レベル12");
    EXPECT_EQ(text->MessageMasterId(), "fw_text_level") << "the same text changes nothing";
    text->SetText("abc");
    EXPECT_FALSE(text->MessageMasterId());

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
