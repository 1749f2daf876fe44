#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Drive/DriveScript.h"

namespace Zavel::App::Drive {
namespace {

using Kind = DriveStep::Kind;

TEST(DriveScriptTest, ReadsOneStepALineSkippingCommentsAndBlanks) {
    const auto steps = ParseDriveScript(
        "# walk to the title\n"
        "scene Title\r\n"
        "\n"
        "  tap CanvasTitle/TouchPanel  \n"
        "type ザベル 1\n"
        "dialog 通信エラー\n"
        "frames 80");
    ASSERT_EQ(steps.size(), 5u);
    const std::vector<std::pair<Kind, std::string>> expected{
        {Kind::Scene, "Title"},   {Kind::Tap, "CanvasTitle/TouchPanel"},
        {Kind::Type, "ザベル 1"}, {Kind::Dialog, "通信エラー"},
        {Kind::Frames, "80"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].kind, expected[i].first);
        EXPECT_EQ(steps[i].argument, expected[i].second);
    }
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_EQ(steps[4].frames, 80);
}

TEST(DriveScriptTest, RefusesAnUnreadableLineByItsNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"press Button", "drive script line 1: unknown step \"press\""},
        {"scene Title\ntap", "drive script line 2: \"tap\" needs an argument"},
        {"scene Nowhere", "drive script line 1: no scene is named \"Nowhere\""},
        {"frames 0", "drive script line 1: frames takes a count from 1 to 100000"},
        {"frames 12x", "drive script line 1: frames takes a count from 1 to 100000"},
        {"frames 99999999999", "drive script line 1: frames takes a count from 1 to 100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseDriveScript(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const DriveScriptError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(DriveScriptTest, AMissingFileIsAnError) {
    EXPECT_THROW(LoadDriveScript("/nonexistent/drive.txt"), DriveScriptError);
}

}  // namespace
}  // namespace Zavel::App::Drive
