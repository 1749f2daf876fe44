// A drive script walks the real app against the local server, as `zavel --drive` does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Drive/Driver.h"
#include "tests/network/TitleAppFixture.h"

namespace Zavel::App::Drive {
namespace {

class DriveTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    // Runs `steps` until the driver finishes; the lines it reported land in `reported`.
    bool Drive(std::vector<DriveStep> steps, double timeoutSeconds = 30) {
        Driver driver(
            harness.GetRuntime(), std::move(steps),
            [this](const std::string& line) { reported.push_back(line); },
            Driver::Options{.timeoutSeconds = timeoutSeconds, .quitWhenDone = false});
        const bool finished = Pump([&] {
            harness.StepFrames(1);
            return driver.Finished();
        });
        return finished && !driver.Failed();
    }
    std::vector<std::string> reported;
};

TEST_F(DriveTest, TheFirstRunScriptWalksANewPlayerIntoTheIntroduction) {
    harness.Boot();
    ASSERT_TRUE(Drive(LoadDriveScript(ZAVEL_DRIVE_DIR "/first-run.txt")))
        << ::testing::PrintToString(reported);
    EXPECT_EQ(reported, std::vector<std::string>{"drive: done"});
    EXPECT_EQ(server.Log().EntriesFor("license/agree").size(), 1u);
    EXPECT_EQ(server.Log().EntriesFor("introduction/save").size(), 1u);
}

TEST_F(DriveTest, AWaitThatOutlastsTheTimeoutFailsNamingItsLine) {
    harness.Boot();
    EXPECT_FALSE(Drive(ParseDriveScript("scene Title\n\ntap NoSuchButton\n"), 10));
    EXPECT_EQ(reported,
              std::vector<std::string>{"drive: line 3 (NoSuchButton) still waiting after 10 s"});
}

}  // namespace
}  // namespace Zavel::App::Drive
