/*
 * Checks how the text of a drive script becomes a list of steps. Small scripts go through
 * ParseDriveScript, and the tests compare the kind, the argument and the typed fields such as
 * points, frames and seconds that it fills in. Malformed lines must end in a DriveScriptError
 * whose whole text is compared, so rewording a message means changing its case here too.
 * LoadDriveScript is checked just for a path that cannot be opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Drive/DriveScript.h"

namespace Zavel::App::Drive {
namespace {

using Kind = DriveStep::Kind;

// The script mixes line endings, outer blanks and a last line without a newline, and none of these
// may leak into an argument.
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

// Points may be parted by more than one blank, and 150.5 is exact in binary, so comparing the
// floats with == holds.
TEST(DriveScriptTest, ADragTakesItsScreenPointsAndAChainItsCountAndShot) {
    const auto steps =
        ParseDriveScript("drag 100,200  150.5,260 0,0\nchain 3\nchain 1 mid-chain.png\n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].kind, Kind::Drag);
    EXPECT_EQ(steps[0].points, (std::vector<engine::Vec2>{{100, 200}, {150.5f, 260}, {0, 0}}));
    EXPECT_EQ(steps[1].kind, Kind::Chain);
    EXPECT_EQ(steps[1].frames, 3);
    EXPECT_EQ(steps[1].shotName, "");
    EXPECT_EQ(steps[2].frames, 1);
    EXPECT_EQ(steps[2].shotName, "mid-chain.png");
}

// The first blank run ends the path; what follows is the text, trimmed at its ends but with its
// inner blanks kept.
TEST(DriveScriptTest, ATapMayNameATextItsObjectShows) {
    const auto steps = ParseDriveScript(
        "tap ItemBase Benji\ntap Footer/OkButton\n"
        "tap Row  二人 の 名前 \n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].argument, "ItemBase");
    EXPECT_EQ(steps[0].holding, "Benji");
    EXPECT_EQ(steps[1].argument, "Footer/OkButton");
    EXPECT_EQ(steps[1].holding, "") << "any object at the path";
    EXPECT_EQ(steps[2].argument, "Row");
    EXPECT_EQ(steps[2].holding, "二人 の 名前") << "the text may hold blanks";
}

TEST(DriveScriptTest, ASceneWaitMayTakeItsOwnBoundInSeconds) {
    const auto steps = ParseDriveScript("scene AreaMap 240\nscene Title\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].argument, "AreaMap");
    EXPECT_EQ(steps[0].seconds, 240);
    EXPECT_EQ(steps[1].argument, "Title");
    // 0 stands for "no wait given", which is why an explicit 0 is refused in the error cases
    // below.
    EXPECT_EQ(steps[1].seconds, 0) << "the driver's own bound";
}

TEST(DriveScriptTest, RefusesAnUnreadableLineByItsNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Notable edges: 99999999999 does not fit 32 bits, "nan" is something a float parser may
    // accept, and "../x.png" has the right ending but is a path, not a file name.
    const Case cases[] = {
        {"press Button", "drive script line 1: unknown step \"press\""},
        {"scene Title\ntap", "drive script line 2: \"tap\" needs an argument"},
        {"scene Nowhere", "drive script line 1: no scene is named \"Nowhere\""},
        {"scene Nowhere 30", "drive script line 1: no scene is named \"Nowhere\""},
        {"scene AreaMap 0",
         "drive script line 1: scene takes a scene's name and an optional wait from 1 to "
         "100000 seconds"},
        {"scene AreaMap 3s",
         "drive script line 1: scene takes a scene's name and an optional wait from 1 to "
         "100000 seconds"},
        {"scene AreaMap 30 40",
         "drive script line 1: scene takes a scene's name and an optional wait from 1 to "
         "100000 seconds"},
        {"frames 0", "drive script line 1: frames takes a count from 1 to 100000"},
        {"frames 12x", "drive script line 1: frames takes a count from 1 to 100000"},
        {"frames 99999999999", "drive script line 1: frames takes a count from 1 to 100000"},
        {"drag 10,20", "drive script line 1: drag takes two screen points or more"},
        {"drag 10,20 30", "drive script line 1: drag takes screen points X,Y, not \"30\""},
        {"drag 10,20 -1,5", "drive script line 1: drag takes screen points X,Y, not \"-1,5\""},
        {"drag 10,20 nan,5", "drive script line 1: drag takes screen points X,Y, not \"nan,5\""},
        {"chain 0",
         "drive script line 1: chain takes a count from 1 to 100000 and an optional "
         "shot file name ending in .png"},
        {"chain 2 ../x.png",
         "drive script line 1: chain takes a count from 1 to 100000 and an "
         "optional shot file name ending in .png"},
        {"chain 2 a.png b.png",
         "drive script line 1: chain takes a count from 1 to 100000 and "
         "an optional shot file name ending in .png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseDriveScript(c.text);
            // Reached only if the parse did not throw. The failure is not fatal, so the remaining
            // cases still run.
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
