// A drive script walks the real app against the local server, as `zavel --drive` does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/Drive/Driver.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Game/PlaySeed.h"
#include "Scenes/Introduction/IntroductionScene.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/network/TitleAppFixture.h"
#include "tests/support/wait_until.h"

namespace Zavel::App::Drive {
namespace {

// A seed whose tutorial board deals chains that score before the shot mid-chain.
constexpr std::uint64_t kFirstRunSeed = 1;

// Where the shots are looked at: the tutorial setup's frame, the starter card's face and its
// block (beside its letter), the middle of the screen, and the play's main card button (its
// card beside the face, its frame's rim).
constexpr engine::Vec2 kSampled[] = {{40, 568},  {210, 583}, {420, 588},
                                     {320, 568}, {130, 183}, {29, 183}};

bool Near(engine::Color c, engine::Color expected) {
    return std::abs(c.r - expected.r) < 0.03f && std::abs(c.g - expected.g) < 0.03f &&
           std::abs(c.b - expected.b) < 0.03f;
}

engine::Color Hex(unsigned rgb) {
    return {static_cast<float>(rgb >> 16) / 255, static_cast<float>((rgb >> 8) & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, 1};
}

// What a shot of the play shows, counted every fourth pixel: the share of the field (between the
// HUD's header and footer) in the tutorial deck's block colours, the field's points in the chain
// line's colour, and the white of the digits on the HUD's score plate.
struct PlayLooks {
    double blockShare = 0;
    int linePoints = 0;
    int scoreDigitPoints = 0;
};

PlayLooks LooksOf(const engine::SoftwareBackend& frame) {
    const engine::Color deck[] = {Hex(0xd83a3a), Hex(0x3a6ed8), Hex(0x2fae4a)};
    PlayLooks looks;
    int field = 0;
    int blocks = 0;
    for (int y = 200; y < 950; y += 4) {
        for (int x = 0; x < 640; x += 4) {
            const engine::Color c = frame.PixelAt(x, y);
            ++field;
            blocks += std::any_of(std::begin(deck), std::end(deck),
                                  [&](engine::Color d) { return Near(c, d); });
            looks.linePoints += Near(c, {0.2f, 0.9f, 1, 1});
        }
    }
    looks.blockShare = static_cast<double>(blocks) / field;
    for (int y = 1064; y < 1118; y += 2) {
        for (int x = 40; x < 420; x += 2) {
            looks.scoreDigitPoints += Near(frame.PixelAt(x, y), {1, 1, 1, 1});
        }
    }
    return looks;
}

class DriveTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    DriveTest() {
        Scenes::Introduction::IntroductionScene::Register(harness.GetRuntime().Scenes());
        Scenes::Game::GameScene::Register(harness.GetRuntime().Scenes());
    }
    ~DriveTest() override { Scenes::Game::PlaySeed::Set(std::nullopt); }
    // Draws every frame in software, so that shot steps have a picture to write.
    void RenderInSoftware() {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(harness.GetRuntime(), std::move(owned));
    }

    // Runs `steps` until the driver finishes; the lines it reported land in `reported`.
    bool Drive(std::vector<DriveStep> steps, double timeoutSeconds = 30, double wallSeconds = 0) {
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
                looks[name] = LooksOf(*backend);
            });
        }
        // Wall time for the whole walk: frames drawn in software are slow under the sanitizers.
        const bool finished = engine::loopback::WaitUntil(
            [&] {
                harness.StepFrames(1);
                return driver.Finished();
            },
            wallSeconds > 0 ? wallSeconds : timeoutSeconds * 5);
        return finished && !driver.Failed();
    }
    std::vector<std::string> reported;
    engine::SoftwareBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;
    // The pixels of kSampled in each shot, by its name.
    std::map<std::string, std::vector<engine::Color>> shots;
    std::map<std::string, PlayLooks> looks;
    // The app's physics, which moves the play's blocks.
    engine::Physics2D physics{harness.GetRuntime(), engine::MakeBox2DDriver()};
};

// The first run: the introduction and the tutorial play, cleared by chains the drive finds on the
// board. The test's server serves no content, so the walk stops at the play's result, before the
// first download (tests/app/drive_test.sh walks on to the home against the local server).
TEST_F(DriveTest, TheFirstRunScriptClearsTheTutorialByChains) {
    std::vector<DriveStep> steps = LoadDriveScript(ZAVEL_DRIVE_DIR "/first-run.txt");
    const auto result = std::find_if(steps.begin(), steps.end(), [](const DriveStep& step) {
        return step.kind == DriveStep::Kind::Shot && step.argument == "tutorial-result.png";
    });
    ASSERT_NE(result, steps.end());
    steps.erase(result + 1, steps.end());
    // One board for every run: an unseeded board can deal only short chains, whose last blocks
    // never reach the size that explodes and scores, and the score check would then fail.
    Scenes::Game::PlaySeed::Set(kFirstRunSeed);
    RenderInSoftware();
    harness.Boot();
    // The tutorial play alone runs a minute of frames, drawn in software under the sanitizers.
    ASSERT_TRUE(Drive(std::move(steps), 60, 1800)) << ::testing::PrintToString(reported);
    EXPECT_EQ(reported.back(), "drive: done");
    EXPECT_EQ(server.Log().EntriesFor("license/agree").size(), 1u);
    EXPECT_EQ(server.Log().EntriesFor("puzzle/introduction/startGame").size(), 1u);
    EXPECT_EQ(server.Log().EntriesFor("introduction/save").size(), 2u)
        << "the name and the cleared play";
    for (const char* name :
         {"title.png", "consent.png", "nickname.png", "introduction.png", "tutorial-setup.png",
          "tutorial-play.png", "tutorial-chain.png", "tutorial-result.png"}) {
        EXPECT_TRUE(shots.contains(name)) << name;
    }
    // Five seconds into the tutorial play its blocks cover the field; mid-chain the line joins
    // the chain's blocks and the HUD shows the score of the chains before.
    EXPECT_GE(looks.at("tutorial-play.png").blockShare, 0.1);
    const PlayLooks& chain = looks.at("tutorial-chain.png");
    EXPECT_GE(chain.blockShare, 0.1);
    EXPECT_GT(chain.linePoints, 20) << "the chain line";
    EXPECT_EQ(looks.at("tutorial-play.png").linePoints, 0);
    EXPECT_GT(chain.scoreDigitPoints, 2 * looks.at("tutorial-play.png").scoreDigitPoints)
        << "more digits than the score of 0";
    // The main card's button shows the card's in-build play picture in its grade's frame.
    const std::vector<engine::Color>& play = shots.at("tutorial-chain.png");
    EXPECT_TRUE(Near(play[4], Hex(0xd83a3a))) << "the card";
    EXPECT_TRUE(Near(play[5], Hex(0xd8b040))) << "the frame";
    // The tutorial setup shows the starter card's in-build pictures in the popup's frame.
    const std::vector<engine::Color>& setup = shots.at("tutorial-setup.png");
    EXPECT_TRUE(Near(setup[0], {1.0f, 0.98f, 0.92f, 1})) << "the popup's frame";
    EXPECT_TRUE(Near(setup[1], {0xf2 / 255.f, 0x8c / 255.f, 0x28 / 255.f, 1})) << "the card";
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

// A scene wait with its own bound (a whole timed play) waits that long, not the driver's.
TEST_F(DriveTest, ASceneWaitOfItsOwnBoundFailsAfterIt) {
    harness.Boot();
    EXPECT_FALSE(Drive(ParseDriveScript("scene Title\nscene Game 2\n"), 30));
    EXPECT_EQ(reported, std::vector<std::string>{"drive: line 2 (Game) still waiting after 2 s"});
}

}  // namespace
}  // namespace Zavel::App::Drive
