/*
 * Runs the client on the engine harness and a game server on loopback in one process, and gives
 * tests the means to drive both. The constructor points the client's settings at the server and
 * resets the process-wide state, so that a test does not inherit an earlier one's session. Two
 * kinds of time are kept apart: the harness clock, which drives the client's time-outs and is
 * added to the server's time, and real time, which limits the waits for the server. Pump waits
 * with the harness clock standing; StepAtPaceUntil and AdvanceWhenNoCallOut are for what needs
 * that clock to move.
 */
#include "tests/network/LocalServerFixture.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "App/AppTemplates.h"
#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"
#include "Common/Network/Http/HttpManagerImplement/RequestThread.h"
#include "Common/Network/Http/HttpManagerImplement/RetryKeyManager.h"
#include "Common/Network/Http/HttpSettings.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"
#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Common/Network/Http/Protocol/UserFirstRequest.h"
#include "Common/Network/Http/Protocol/UserFirstResponse.h"
#include "Common/Network/Http/Protocol/UserRegistrationRequest.h"
#include "Common/Network/Http/Protocol/UserRegistrationResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/User/UserManager.h"
#include "Scenes/SceneManager.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/key_folder.h"
#include "tests/support/stored_settings_files.h"
#include "tests/support/wait_until.h"

namespace Zavel::TestSupport {
namespace {

using namespace Zavel::Common::Network::Http;
using namespace Zavel::Common::Network::Http::Protocol;

}  // namespace

// The key folder is made on the first call and shared by every server of the binary; the options
// just name it.
localserver::ServerOptions ServerOnTestKeys() {
    // Removed at the end of the binary.
    static const KeyFolder keys("zavel-network-test");
    localserver::ServerOptions options;
    options.keyFolder = keys.Keys();
    return options;
}

LocalServerFixture::LocalServerFixture() : LocalServerFixture(ServerOnTestKeys()) {}

LocalServerFixture::LocalServerFixture(localserver::ServerOptions options)
    : server([this, &options] {
          // Server time is system time plus the harness time in milliseconds: after a frame of
          // 30.0 s the server's clock is 30000 ms further on. The function reads the harness
          // through the fixture, so it may be called only while both exist.
          options.clock = [this] {
              return localserver::GameApi::SystemClock() +
                     std::llround(harness.GetClock().MonotonicSeconds() * 1000.0);
          };
          // The options are captured by reference, so a plain return would copy them.
          return std::move(options);
      }()) {
    engine::Log::SetEcho(false);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised names hold "/", which would make a folder of the file name. Outside a test
    // (a benchmark's app) the folder is the process's own.
    std::string name =
        info ? std::string("network_local_") + info->test_suite_name() + "_" + info->name()
             : "network_local_" + std::to_string(::getpid());
    // The case Status503 has "/" both in its suite name and before its own name; both become "_".
    std::replace(name.begin(), name.end(), '/', '_');
    prefsPath = std::filesystem::path(::testing::TempDir()) / name;
    // Settings left by a run that broke off would otherwise be read as this test's own, saved
    // device id included.
    TestSupport::RemoveStoredSettings(prefsPath);
    engine::StoredSettings::SetSharedPath(prefsPath);
    // The settings file the server writes is the one the client reads.
    HttpSettings::SetCurrent(HttpSettings::Load(server.WriteClientSettings()));
    IHttpPipelineHost::SetCurrent(host);
    // Token, retry key and player data belong to the process and not to the fixture, so an earlier
    // test's values would still be there.
    HttpManagerImplement::CommonTokenManager::Reset();
    HttpManagerImplement::RetryKeyManager::SetRetryKey(0);
    Zavel::Common::User::UserManager::Reset();
}

LocalServerFixture::~LocalServerFixture() {
    // Nothing process-wide may go on using this test's host once the fixture is gone.
    IHttpPipelineHost::SetCurrent(nullptr);
    TestSupport::RemoveStoredSettings(prefsPath);
}

// Frames of zero length let the app work while its clock stands, so a slow answer cannot turn into
// a client time-out. The condition is asked after each frame; false means that kPumpSeconds of
// real time ran out.
bool LocalServerFixture::Pump(const std::function<bool()>& condition) {
    return engine::loopback::WaitUntil(
        [&] {
            harness.StepFrames(1, 0.0);
            return condition();
        },
        kPumpSeconds);
}

bool LocalServerFixture::StepAtPaceUntil(const std::function<bool()>& condition, int frames) {
    constexpr double kFrame = 1.0 / 60.0;
    // First up to the given number of frames as fast as they will run, which is enough when
    // nothing has to wait for the server.
    if (harness.StepUntil(condition, frames, kFrame)) {
        return true;
    }
    const auto start = std::chrono::steady_clock::now();
    double run = 0;
    return engine::loopback::WaitUntil(
        [&] {
            const std::chrono::duration<double> real = std::chrono::steady_clock::now() - start;
            // From here the harness clock keeps to real time, at most one frame ahead: after 0.05
            // s about three frames of 1/60 s have run, and further ones have zero length until
            // real time catches up. Running on unchecked would carry the clock to a time-out while
            // the server is still at work.
            const double step = run < real.count() ? kFrame : 0.0;
            harness.StepFrames(1, step);
            run += step;
            return condition();
        },
        kPumpSeconds);
}

bool LocalServerFixture::PumpUntilSceneOpen(Scenes::SceneBuildIndex scene) {
    // The change has to be seen under way first, or a scene that is already active would pass as
    // the newly opened one. Call this before the change has finished; otherwise this wait runs to
    // its limit and gives false.
    if (!Pump([] { return Scenes::SceneManager::Instance()->IsSceneLoading(); })) {
        return false;
    }
    const auto open = [scene] {
        auto* scenes = Scenes::SceneManager::Instance();
        return scenes->ActiveScene() == scene && !scenes->IsSceneLoading();
    };
    // Ten seconds of frames at once serve a quick machine's transitions.
    return StepAtPaceUntil(open);
}

bool LocalServerFixture::AdvanceWhenNoCallOut(double seconds) {
    using Zavel::Common::Network::Http::HttpManagerImplement::RequestThread;
    // A call still out would have the whole jump counted towards its time-out. The clock is moved
    // without a frame, so the app notices at its next step.
    if (!Pump([] { return engine::SceneObject::FindFirstActive<RequestThread>() == nullptr; })) {
        return false;
    }
    harness.GetClock().Advance(seconds);
    return true;
}

bool LocalServerFixture::PumpUntilLogged(std::size_t count) {
    // Counts calls of every path since the server started, not just those made after this wait
    // began.
    return Pump([&] { return server.Log().Size() >= count; });
}

std::int64_t LocalServerFixture::PaidGemsOf(const std::string& deviceId) {
    // Stays -1 if no player is handed over, which tells that case from a player with 0 gems.
    std::int64_t gems = -1;
    server.Api().WithPlayer(deviceId, [&](const localserver::Player& p) { gems = p.paidFuboGem; });
    return gems;
}

void LocalServerFixture::ClearStage(const std::string& stageId, std::int64_t score,
                                    const std::string& stagemapId,
                                    std::optional<std::vector<std::string>> items) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    // A failed assertion here leaves this function but not the calling test, which goes on.
    ASSERT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
        Protocol::PuzzleStartGameRequest(stagemapId, stageId, 1, std::move(items), 0))));
    PassPlayTime();
    std::vector<Protocol::Data::PuzzleResultFuboData> fubos(1);
    fubos[0].fuboId = "chara_card_001_01";
    // The single result carries the whole score, so it agrees with the total sent in the request.
    fubos[0].score = score;
    fubos[0].eraseList = {{5, 20}};
    ASSERT_TRUE((Call<Protocol::PuzzleFinishGameRequest, Protocol::PuzzleFinishGameResponse>(
        Protocol::PuzzleFinishGameRequest(stagemapId, stageId, score, 0, 0, 1, 0, 0, 0, 0, 0, fubos,
                                          {}, {}))));
}

// Makes the three calls of a new device in their order and gives its device id, or an empty string
// with a recorded failure if user/first fails. If the registration fails the id is still returned
// but not saved.
std::string LocalServerFixture::Register() {
    Call<TitleInfoRequest, TitleInfoResponse>({"", "android", host->AppVersion()});
    const auto first = Call<UserFirstRequest, UserFirstResponse>({});
    if (!first) {
        ADD_FAILURE() << "user/first failed";
        return "";
    }
    // As the title flow does: the id is kept only once its registration has succeeded.
    if (Call<UserRegistrationRequest, UserRegistrationResponse>({first->deviceId})) {
        Zavel::Common::SavePrefs::SavePrefs::Set(Zavel::Common::SavePrefs::SaveKey::DeviceId,
                                                 first->deviceId);
    }
    return first->deviceId;
}

// Prepares the screen, the templates and a bare scene in the Splash scene's place; booting the
// harness is left to the caller.
void LocalServerFixture::PrepareAppInBareScene() {
    engine::Screen::SetSize(640, 1136);
    engine::Runtime& runtime = harness.GetRuntime();
    Zavel::App::AppTemplates::Register(runtime.Templates());
    runtime.Scenes().Register(static_cast<int>(Scenes::SceneBuildIndex::Splash), "Splash", [] {
        engine::SceneObject::Create("BareScene")->AddComponent<framework_test::BareScene>();
    });
}

engine::Vec2 LocalServerFixture::ScreenAt(engine::SceneObject& object) {
    // The middle of two opposite corners is the centre: (0, 0) and (100, 40) give (50, 20). The
    // object has to lie under a Canvas, which turns the point into screen coordinates.
    const auto corners = engine::RectTransform::Of(object).WorldCorners();
    return object.GetComponentInParent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                        0.5f);
}

void LocalServerFixture::Tap(engine::SceneObject& object) {
    // The button release clip runs 0.2 s before a click's action.
    harness.Tap(0, ScreenAt(object));
    // At 60 frames a second, 20 frames are about 0.33 s, enough for the clip to end and the action
    // to run.
    harness.StepFrames(20);
}

void LocalServerFixture::SetFault(const std::string& text) {
    // A text the server cannot read fails the test here, instead of letting it run on against a
    // server without the fault.
    ASSERT_TRUE(server.Faults().SetFromText(text)) << text;
}

// Gives options for a server whose fixtures differ from the project's in one place. The change is
// made in a copy, so the project's own files stay as they are, and it has to be ready before the
// server is constructed from the options.
localserver::ServerOptions LocalServerFixture::PatchedFixtures(const std::string& name,
                                                               const char* file,
                                                               const std::string& from,
                                                               const std::string& to) {
    std::string folder = "setting_fixtures_" + name;
    std::replace(folder.begin(), folder.end(), '/', '_');
    const std::filesystem::path fixtures = std::filesystem::path(::testing::TempDir()) / folder;
    // A copy left from an earlier run has to go first, since the copy below does not overwrite
    // existing files and would throw.
    std::filesystem::remove_all(fixtures);
    std::filesystem::copy(ZAVEL_LOCALSERVER_FIXTURES, fixtures,
                          std::filesystem::copy_options::recursive);
    std::string text = *engine::ReadAllText(fixtures / file);
    // Only the first match is replaced, so the text sought should be long enough to occur once.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; without a
    // match the file is written back unchanged.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    engine::WriteAllText(fixtures / file, text);
    localserver::ServerOptions options = ServerOnTestKeys();
    options.fixtureFolder = fixtures;
    return options;
}

}  // namespace Zavel::TestSupport
