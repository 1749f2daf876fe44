// The game's executable: opens the Splash scene, which makes the app controller and its
// managers and then walks on through the scene changes. Frames go nowhere (headless), to a
// window, or to a software renderer that writes one of them as a PNG.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "App/AppTemplates.h"
#include "App/DeveloperStart.h"
#include "App/Drive/Driver.h"
#include "App/Drive/ScreenReport.h"
#include "App/TestStoreOption.h"
#include "Scenes/AreaMap/AreaMapScene.h"
#include "Scenes/Collection/CollectionScene.h"
#include "Scenes/DeckEdit/DeckEditScene.h"
#include "Scenes/Error/ErrorScene.h"
#include "Scenes/Exchange/ExchangeScene.h"
#include "Scenes/Friend/FriendScene.h"
#include "Scenes/Gacha/GachaScene.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Game/PlaySeed.h"
#include "Scenes/Introduction/IntroductionScene.h"
#include "Scenes/MultiGame/MultiGameScene.h"
#include "Scenes/MultiMatching/MultiMatchingScene.h"
#include "Scenes/MyProfile/MyProfileScene.h"
#include "Scenes/PuzzleResult/PuzzleResultScene.h"
#include "Scenes/Ranking/RankingScene.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/Setting/SettingScene.h"
#include "Scenes/Splash/SplashScene.h"
#include "Scenes/StageCharaPuzzleResult/StageCharaPuzzleResultScene.h"
#include "Scenes/StageMap/StageMapScene.h"
#include "Scenes/StagecharaSelectStage/StagecharaSelectStageScene.h"
#include "Scenes/StagecharaStage/StagecharaStageScene.h"
#include "Scenes/StandInScenes.h"
#include "Scenes/Title/TitleScene.h"
#include "engine/core/log.h"
#include "engine/core/run_loop.h"
#include "engine/core/runtime.h"
#include "engine/device/stop_signals.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/render_error.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/render/window_backend.h"
#include "engine/storage/app_paths.h"

namespace {

// The app controller switches the game's log off, so the shell reports on its own.
void Report(const std::string& line) {
    // Lines go to stderr, apart from the usage text, which PrintUsage puts on stdout.
    std::fprintf(stderr, "zavel: %s\n", line.c_str());
}

// Serves both --help and a rejected command line; the caller picks the exit status. std::puts adds
// the last newline itself, so the text ends without one.
void PrintUsage() {
    std::puts(
        "usage: zavel [--seconds N] [--unpaced] [--window | --screenshot FILE [--frames N]]\n"
        "             [--seed N] [--drive FILE] [--data-dir DIR] [--cache-dir DIR]\n"
        "             [--content-dir DIR] [--test-store | --test-store-key FILE]\n"
        "             [--layout-test]\n"
        "  --seconds N        stop after N seconds of game time (without it a window runs\n"
        "                     until it is closed, a screenshot until it is taken, a drive\n"
        "                     until it ends; a window that cannot open falls back to 3 s)\n"
        "  --unpaced          do not wait between frames\n"
        "  --window           show the frames in a window when a display is present\n"
        "  --screenshot FILE  render in software and write frame N as a PNG, then quit\n"
        "  --frames N         the frame to write (default 1)\n"
        "  --seed N           seed every play's random draws with N (default: the clock)\n"
        "  --drive FILE       walk the steps of FILE (tap PATH, type TEXT, scene NAME,\n"
        "                     dialog TEXT, frames N, shot NAME.png, drag X,Y X,Y..., chain N\n"
        "                     [NAME.png]; one a line), then quit\n"
        "                     (without --seconds; with --window the window stays); shots\n"
        "                     render in software into DATA-DIR/shots, not with --window\n"
        "  --test-store       buy through the local test store (catalogue of\n"
        "                     CONTENT-DIR/billing, ledger in DATA-DIR); not in store builds\n"
        "  --test-store-key FILE  write the test store's public key to FILE and quit, for\n"
        "                     the local game server's --store-key\n"
        "  --layout-test      start on the developer's layout test scene in place of the\n"
        "                     splash (a device already registered with the server)\n"
        "  --data-dir DIR, --cache-dir DIR, --content-dir DIR\n"
        "                     where the game keeps its data, its cache and its content\n"
        "With none of --seconds, --window, --screenshot and --drive the game opens a window\n"
        "and runs until it is closed; with no display it says so and exits.\n"
        "The game prints a line for each scene it opens and each dialog it shows. Started by\n"
        "scripts/run, the local game server logs every call to\n"
        "DATA-DIR/localserver/localserver.log.");
}

// Accepts the argument only when strtod consumes the whole of it: "1e3" gives 1000, while "3s"
// leaves the "s" unread and "" reads nothing, so both give nullopt. strtod also reads "inf" and
// "nan", which the isfinite test turns away. Ranges and whole numbers are left to the caller.
std::optional<double> ParseNumber(const char* text) {
    char* end = nullptr;
    double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The first exception nothing caught, which sent the game to the Error scene; listened for on
// every thread, since the game's log is off.
std::mutex unhandledLock;
// Guarded by unhandledLock, for reading as well as writing, since the listener may run on another
// thread while main builds its last report.
std::string firstUnhandled;

// Later exceptions are dropped once a text is held, because the first is the likelier cause of the
// rest. A condition "Boom" with the stack trace "Load" is kept as "Boom (in Load)", and without a
// trace as plain "Boom".
void KeepFirstUnhandled(const engine::LogMessage& message) {
    std::lock_guard lock(unhandledLock);
    if (message.type == engine::LogType::Exception && firstUnhandled.empty()) {
        firstUnhandled = message.condition +
                         (message.stackTrace.empty() ? "" : " (in " + message.stackTrace + ")");
    }
}

// %g drops trailing zeros, so 3.0 is printed as "3" and 2.5 as "2.5".
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to run before the loop below, which has no branch for --data-dir, --cache-dir or
    // --content-dir and would answer them with the usage text.
    if (!engine::AppPaths::ApplyCommandLine(argc, argv)) {
        PrintUsage();
        return 2;
    }
    // The 3 second limit survives only when a requested window cannot open and neither --seconds
    // nor --drive is given; in the other cases it is replaced or reset below.
    engine::RunOptions options{3.0, true};
    // Up to the creation of the backend, window means that one was asked for; after it, that one
    // is really open. Code further down relies on the second meaning.
    bool secondsGiven = false, window = false;
    std::string screenshot;
    std::optional<long> frames;
    std::vector<Zavel::App::Drive::DriveStep> drive;
    bool driveGiven = false;
    std::string_view developerStart;
    for (int i = 1; i < argc; ++i) {
        std::optional<double> number;
        // The value is parsed inside the condition, so a missing or bad one makes the branch fail
        // and the argument falls through to the usage text at the end of the chain. The same holds
        // for --frames and --seed.
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc &&
            (number = ParseNumber(argv[i + 1])) && *number >= 0) {
            options.maxSeconds = *number;
            secondsGiven = true;
            ++i;
        } else if (std::strcmp(argv[i], "--unpaced") == 0) {
            options.paced = false;
        } else if (std::strcmp(argv[i], "--window") == 0) {
            window = true;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc &&
                   (number = ParseNumber(argv[i + 1])) && *number >= 1 &&
                   *number == std::floor(*number)) {
            // The whole-number test has passed by now: "--frames 2.5" and "--frames 0" both end in
            // the usage text, and 1 is the first frame.
            frames = static_cast<long>(*number);
            ++i;
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc &&
                   (number = ParseNumber(argv[i + 1])) && *number >= 0 &&
                   *number == std::floor(*number) && *number < 9007199254740992.0) {
            // The bound in the condition is 2^53. Below it a double holds each whole number
            // exactly, so the seed set here is the one typed; above it neighbouring seeds would
            // start to merge.
            Zavel::Scenes::Game::PlaySeed::Set(static_cast<std::uint64_t>(*number));
            ++i;
#if ZAVEL_TEST_STORE
        } else if (std::strcmp(argv[i], "--test-store") == 0) {
            Zavel::App::RegisterTestStore();
        } else if (std::strcmp(argv[i], "--test-store-key") == 0 && i + 1 < argc) {
            // Writes the key and leaves at once, before a runtime or window exists; arguments
            // after this one are not looked at.
            if (!Zavel::App::WriteTestStoreKey(argv[i + 1])) {
                Report(std::string("cannot write the test store's key to ") + argv[i + 1]);
                return 1;
            }
            return 0;
#endif
        } else if (Zavel::App::DeveloperStart::IsOption(argv[i])) {
            // The view points into argv, which lives as long as main, so no copy is needed. If
            // several such options are given, the last one counts.
            developerStart = argv[i];
        } else if (std::strcmp(argv[i], "--drive") == 0 && i + 1 < argc) {
            // The script is loaded while the arguments are read, so a faulty one ends the program
            // with status 2 before a window opens or a scene loads.
            try {
                drive = Zavel::App::Drive::LoadDriveScript(argv[++i]);
            } catch (const Zavel::App::Drive::DriveScriptError& e) {
                Report(e.what());
                return 2;
            }
            driveGiven = true;
        } else {
            // Reached by --help, by unknown arguments and by known options whose value is missing
            // or out of range. Only --help counts as success.
            PrintUsage();
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    // A screenshot needs the software renderer and a window has its own, so the two exclude each
    // other; --frames has no meaning without a file to write.
    if ((window && !screenshot.empty()) || (frames && screenshot.empty())) {
        PrintUsage();
        return 2;
    }

    // With no run mode named, the game plays in a window until it is closed; a headless run
    // needs to be asked for, since it shows nothing.
    const bool modeGiven = window || secondsGiven || driveGiven || !screenshot.empty();
    // Declared ahead of the systems, reports and driver that are handed a reference to it, so it
    // is destroyed after them.
    engine::Runtime runtime;
    std::unique_ptr<engine::RenderBackend> backend;
    if (window || !modeGiven) {
        try {
            backend = std::make_unique<engine::WindowBackend>("Zavel");
            // Set only once the constructor has succeeded. The handler below depends on that:
            // there, window still tells whether --window was given or the window was merely the
            // default.
            window = true;
        } catch (const engine::RenderError& e) {
            // Nobody asked for a particular mode, so there is no headless run to fall back to and
            // the program stops with a hint.
            if (!window) {
                Report(std::string(e.what()) +
                       "; to run without a window pass --drive FILE, --screenshot FILE or "
                       "--seconds N (see --help)");
                return 2;
            }
            // From here on the run counts as headless: a drive quits when done, and its shots get
            // the software renderer.
            window = false;
            // maxSeconds is dereferenced here, so this must stay ahead of the resets below. It
            // holds either the 3 second default or the value of --seconds.
            Report(std::string(e.what()) + "; falling back to a headless run" +
                   (driveGiven && !secondsGiven ? std::string(" until the drive ends")
                                                : " of " + Seconds(*options.maxSeconds) + " s"));
        }
    }

    // An explicit --seconds always wins. "--drive F" alone has no time limit, "--seconds 10
    // --drive F" stops after 10 seconds at the latest, and a failed "--window" keeps its 3.
    if ((driveGiven || window) && !secondsGiven) {
        options.maxSeconds.reset();
    }
    engine::SoftwareBackend* software = nullptr;
    // Worked out now because the steps are moved into the driver further down, after which this
    // vector can no longer be asked.
    const bool driveShoots =
        std::any_of(drive.begin(), drive.end(), [](const Zavel::App::Drive::DriveStep& step) {
            return step.kind == Zavel::App::Drive::DriveStep::Kind::Shot;
        });
    // Shots of a drive are taken only without a window; with one open, software stays null and the
    // driver gets no shoot function.
    if (!screenshot.empty() || (driveShoots && !window)) {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        // The plain pointer is taken before ownership moves on to the render system. It is used by
        // the screenshot system and the driver's shots, both of which run only while frames are
        // stepped.
        software = owned.get();
        backend = std::move(owned);
    }
    if (!screenshot.empty()) {
        // Frames are stepped at a fixed rate whatever the pace, so waiting buys nothing.
        options.paced = false;
        if (!secondsGiven) {
            // Without --seconds the run lasts until the frame is written, when the system below
            // calls Quit. With --seconds the limit may come first, which is reported after the
            // loop.
            options.maxSeconds.reset();
        }
    }
    // The backend is null for a plain headless run, such as "--seconds 5" or a drive without
    // shots.
    engine::RenderSystem rendering(runtime, std::move(backend));
    engine::Physics2D physics(runtime, engine::MakeBox2DDriver());

    bool screenshotFailed = false;
    const long shotFrame = frames.value_or(1);
    long drawn = 0;
    if (software && !screenshot.empty()) {
        // After the render system's own work in the same phase, so the frame is complete.
        runtime.AddSystem(engine::FramePhase::Render, [&] {
            // Counts Render phases from 1 and acts on exactly one of them, so a further frame
            // after Quit could not write the file again.
            if (++drawn != shotFrame) {
                return;
            }
            try {
                software->SaveScreenshot(screenshot);
                Report("wrote frame " + std::to_string(drawn) + " to " + screenshot);
            } catch (const engine::RenderError& e) {
                Report(e.what());
                // A failed write still goes on to Quit, since the frame will not come again; the
                // flag turns the exit status to 1.
                screenshotFailed = true;
            }
            runtime.Quit();
        });
    }

    // Created before the first scene is loaded, so that one is reported too. Its system holds a
    // pointer to this object, which must therefore stay in place until the loop has ended.
    Zavel::App::Drive::ScreenReport screens(runtime, Report);
    // Templates and scenes are registered before the first scene loads, because a scene change can
    // only reach what has been registered.
    Zavel::App::AppTemplates::Register(runtime.Templates());
    Zavel::Scenes::Splash::SplashScene::Register(runtime.Scenes());
    Zavel::Scenes::Title::TitleScene::Register(runtime.Scenes());
    Zavel::Scenes::Error::ErrorScene::Register(runtime.Scenes());
    Zavel::Scenes::Game::GameScene::Register(runtime.Scenes());
    Zavel::Scenes::Introduction::IntroductionScene::Register(runtime.Scenes());
    Zavel::Scenes::Setting::SettingScene::Register(runtime.Scenes());
    Zavel::Scenes::PuzzleResult::PuzzleResultScene::Register(runtime.Scenes());
    Zavel::Scenes::AreaMap::AreaMapScene::Register(runtime.Scenes());
    Zavel::Scenes::StageMap::StageMapScene::Register(runtime.Scenes());
    Zavel::Scenes::StagecharaSelectStage::StagecharaSelectStageScene::Register(runtime.Scenes());
    Zavel::Scenes::StagecharaStage::StagecharaStageScene::Register(runtime.Scenes());
    Zavel::Scenes::StageCharaPuzzleResult::StageCharaPuzzleResultScene::Register(runtime.Scenes());
    Zavel::Scenes::Gacha::GachaScene::Register(runtime.Scenes());
    Zavel::Scenes::DeckEdit::DeckEditScene::Register(runtime.Scenes());
    Zavel::Scenes::Friend::FriendScene::Register(runtime.Scenes());
    Zavel::Scenes::Ranking::RankingScene::Register(runtime.Scenes());
    Zavel::Scenes::Exchange::ExchangeScene::Register(runtime.Scenes());
    Zavel::Scenes::Collection::CollectionScene::Register(runtime.Scenes());
    Zavel::Scenes::MyProfile::MyProfileScene::Register(runtime.Scenes());
    Zavel::Scenes::MultiMatching::MultiMatchingScene::Register(runtime.Scenes());
    Zavel::Scenes::MultiGame::MultiGameScene::Register(runtime.Scenes());
    Zavel::Scenes::StandInScenes::Register(runtime.Scenes());
    std::optional<Zavel::App::Drive::Driver> driver;
    if (driveGiven) {
        // With a window open the drive leaves the game running at its last step for the user to go
        // on; otherwise the end of the steps ends the run.
        driver.emplace(runtime, std::move(drive), Report,
                       Zavel::App::Drive::Driver::Options{.quitWhenDone = !window});
        if (software) {
            driver->SetShoot([software](const std::string& name) {
                // A step "shot home.png" ends up as DATA-DIR/shots/home.png. The folder is made on
                // the first shot and create_directories accepts that it exists on later ones.
                const std::filesystem::path folder = engine::AppPaths::DataDirectory() / "shots";
                std::filesystem::create_directories(folder);
                software->SaveScreenshot((folder / name).string());
            });
        }
    }
    // Added before the first scene is loaded, so an exception thrown while it loads is kept as
    // well.
    const int unhandledListener = engine::Log::AddListener(KeepFirstUnhandled);
    engine::StopSignals stopSignals(runtime);
    // A developer's start scene replaces the normal start altogether: either LoadNow or Start
    // runs, not both.
    if (const auto firstScene =
            Zavel::App::DeveloperStart::RegisterScene(developerStart, runtime.Scenes())) {
        runtime.Scenes().LoadNow(*firstScene);
    } else {
        runtime.Start();
    }
    engine::RunLoop(runtime, options);
    // Happens when something other than the driver ends the run, such as the --seconds limit. The
    // exit status below becomes 1 for the same reason.
    if (driver && !driver->Finished()) {
        Report("drive: the run ended before the last step");
    }
    // With "--frames 100" and a run that ends after 30 frames, nothing was written. A write that
    // failed has drawn equal to shotFrame and was reported already, so it does not come here.
    if (software && !screenshot.empty() && drawn < shotFrame) {
        Report("the run ended before frame " + std::to_string(shotFrame) +
               "; no screenshot written");
        screenshotFailed = true;
    }
    // Looks at the scene the run ended in, so an Error scene that was left again does not count.
    const bool errorScene = runtime.Scenes().ActiveSceneIndex() ==
                            static_cast<int>(Zavel::Scenes::SceneBuildIndex::Error);
    if (errorScene) {
        // The listener is still attached and other threads may be logging, so the text is read
        // under the lock.
        std::lock_guard lock(unhandledLock);
        Report("the game failed and ended in the Error scene: " +
               (firstUnhandled.empty() ? std::string("no cause reported") : firstUnhandled));
    }
    engine::Log::RemoveListener(unhandledListener);
    Report("exiting");
    const bool driveFailed = driver && (!driver->Finished() || driver->Failed());
    // Status 1 means that the run itself failed; 2 is kept for a bad command line, a faulty script
    // or a default window that cannot open.
    return screenshotFailed || driveFailed || errorScene ? 1 : 0;
}
