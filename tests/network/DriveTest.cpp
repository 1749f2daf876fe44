// A drive script walks the real app against the local server, as `zavel --drive` does.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/Drive/Driver.h"
#include "Scenes/Introduction/IntroductionScene.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/network/TitleAppFixture.h"
#include "tests/support/wait_until.h"

namespace Zavel::App::Drive {
namespace {

// Where the shots are looked at: the tutorial setup's frame, the starter card's face and its
// block (beside its letter), and the middle of the screen.
constexpr engine::Vec2 kSampled[] = {{40, 568}, {210, 583}, {420, 588}, {320, 568}};

bool Near(engine::Color c, engine::Color expected) {
    return std::abs(c.r - expected.r) < 0.03f && std::abs(c.g - expected.g) < 0.03f &&
           std::abs(c.b - expected.b) < 0.03f;
}

class DriveTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    DriveTest() {
        Scenes::Introduction::IntroductionScene::Register(harness.GetRuntime().Scenes());
    }
    // Draws every frame in software, so that shot steps have a picture to write.
    void RenderInSoftware() {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(harness.GetRuntime(), std::move(owned));
    }

    // Runs `steps` until the driver finishes; the lines it reported land in `reported`.
    bool Drive(std::vector<DriveStep> steps, double timeoutSeconds = 30) {
        Driver driver(
            harness.GetRuntime(), std::move(steps),
            [this](const std::string& line) { reported.push_back(line); },
            Driver::Options{.timeoutSeconds = timeoutSeconds, .quitWhenDone = false});
        // Each shot is written out of the repository and its pixels kept for the checks.
        if (backend) {
            driver.SetShoot([this](const std::string& name) {
                backend->SaveScreenshot((std::filesystem::temp_directory_path() / name).string());
                for (const engine::Vec2 at : kSampled) {
                    shots[name].push_back(
                        backend->PixelAt(static_cast<int>(at.x), static_cast<int>(at.y)));
                }
            });
        }
        // Wall time for the whole walk: frames drawn in software are slow under the sanitizers.
        const bool finished = engine::loopback::WaitUntil(
            [&] {
                harness.StepFrames(1);
                return driver.Finished();
            },
            timeoutSeconds * 5);
        return finished && !driver.Failed();
    }
    std::vector<std::string> reported;
    engine::SoftwareBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;
    // The pixels of kSampled in each shot, by its name.
    std::map<std::string, std::vector<engine::Color>> shots;
};

TEST_F(DriveTest, TheFirstRunScriptWalksANewPlayerThroughTheIntroductionIntoTheTutorial) {
    RenderInSoftware();
    harness.Boot();
    ASSERT_TRUE(Drive(LoadDriveScript(ZAVEL_DRIVE_DIR "/first-run.txt"), 60))
        << ::testing::PrintToString(reported);
    EXPECT_EQ(reported.back(), "drive: done");
    EXPECT_EQ(server.Log().EntriesFor("license/agree").size(), 1u);
    EXPECT_EQ(server.Log().EntriesFor("introduction/save").size(), 1u);
    EXPECT_EQ(server.Log().EntriesFor("puzzle/introduction/startGame").size(), 1u);
    for (const char* name :
         {"title.png", "consent.png", "nickname.png", "introduction.png", "tutorial-setup.png"}) {
        EXPECT_TRUE(shots.contains(name)) << name;
    }
    // The tutorial setup shows the starter card's in-build pictures in the popup's frame.
    const std::vector<engine::Color>& setup = shots.at("tutorial-setup.png");
    EXPECT_TRUE(Near(setup[0], {1.0f, 0.98f, 0.92f, 1})) << "the popup's frame";
    EXPECT_TRUE(Near(setup[1], {0xfc / 255.f, 0xe4 / 255.f, 0xc8 / 255.f, 1})) << "the card";
    EXPECT_TRUE(Near(setup[2], {0xf2 / 255.f, 0x8c / 255.f, 0x28 / 255.f, 1})) << "the block";
    EXPECT_FALSE(Near(shots.at("title.png")[3], shots.at("consent.png")[3]))
        << "the consent dialog lies over the title";
}

TEST_F(DriveTest, AWaitThatOutlastsTheTimeoutFailsNamingItsLine) {
    harness.Boot();
    EXPECT_FALSE(Drive(ParseDriveScript("scene Title\n\ntap NoSuchButton\n"), 10));
    EXPECT_EQ(reported,
              std::vector<std::string>{"drive: line 3 (NoSuchButton) still waiting after 10 s"});
}

}  // namespace
}  // namespace Zavel::App::Drive
