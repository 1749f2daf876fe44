#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/HttpManager.h"
#include "Scenes/SceneBuildIndex.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "tests/network/FakePipelineHost.h"
#include "tools/localserver/server.h"

namespace Zavel::TestSupport {

// Keys for the local server, made once per test binary by scripts/make-keys.
localserver::ServerOptions ServerOnTestKeys();

// The whole pipeline against the project's own game server, running in-process on
// loopback, with the process-wide state of the pipeline reset for each test.
class LocalServerFixture : public ::testing::Test {
protected:
    LocalServerFixture();
    // A server of other options (a data folder, a fixed port) on the test keys. Its clock is
    // the real one moved on by the harness's frames, so that a play's time runs with them.
    explicit LocalServerFixture(localserver::ServerOptions options);
    ~LocalServerFixture() override;

    // The server on a copy of the fixtures, in a test folder of that name, with one piece of one
    // file replaced.
    static localserver::ServerOptions PatchedFixtures(const std::string& name, const char* file,
                                                      const std::string& from,
                                                      const std::string& to);

    // Steps frames without moving the clock until `condition` holds or a generous bound of
    // real time passes (the server answers on its own thread). The bound leaves room for a
    // sanitized build on a loaded machine, where a download road can take several seconds.
    static constexpr double kPumpSeconds = 30;
    bool Pump(const std::function<bool()>& condition);
    // Runs `frames` frames of the clock at once until `condition` holds; past them, for what a
    // loaded machine still brings in on other threads (answers, pictures), the frames go on
    // with the clock kept to real time, so that no time-out runs ahead of the threads, up to
    // the pump's bound.
    bool StepAtPaceUntil(const std::function<bool()>& condition, int frames = 600);
    // Pumps until the server has logged `count` requests.
    bool PumpUntilLogged(std::size_t count);
    // Pumps until a scene change starts (its request's answer comes in real time, with the
    // clock standing so no time-out runs), then runs the clock until `scene` is open.
    bool PumpUntilSceneOpen(Scenes::SceneBuildIndex scene);

    // The app's templates and a bare scene for its splash on the reference screen, before
    // Boot: for tests of chrome against the server.
    void PrepareAppInBareScene();

    // Sends one call without waiting. Its answer lands in the returned slot and counts in
    // `answers`; error callbacks of every call count in `errorCallbacks`.
    template <class TReq, class TRes>
    std::shared_ptr<std::optional<TRes>> Send(
        const TReq& request, Zavel::Common::Network::Http::RequestOption option = {}) {
        auto answer = std::make_shared<std::optional<TRes>>();
        option.ErrorCallback = [this] { ++errorCallbacks; };
        Zavel::Common::Network::Http::HttpManager::SendRequest<TReq, TRes>(
            request,
            [this, answer](const TRes& response) {
                *answer = response;
                ++answers;
            },
            std::move(option));
        return answer;
    }

    // Sends one call and pumps until its answer, its error callback or a new dialog.
    template <class TReq, class TRes>
    std::optional<TRes> Call(const TReq& request,
                             Zavel::Common::Network::Http::RequestOption option = {}) {
        const int errorsBefore = errorCallbacks;
        const std::size_t dialogsBefore = host->dialogs.size();
        const auto answer = Send<TReq, TRes>(request, std::move(option));
        const bool ended = Pump([&] {
            return *answer || errorCallbacks > errorsBefore || host->dialogs.size() > dialogsBefore;
        });
        EXPECT_TRUE(ended) << request.GetUrl() << ": no outcome";
        return *answer;
    }

    // title/info, user/first and user/registration, keeping the device id once registered as
    // the Title scene does: a registered device. Returns its id.
    std::string Register();
    // The paid gems the server holds for the device's player; -1 for no such player.
    std::int64_t PaidGemsOf(const std::string& deviceId);
    // A cleared play of a stage (of the first map unless told) on the server's record (stage 1
    // opens stage 2), with a score of at least the stage's clear score; it erases 100 blocks.
    // `items` are the puzzle items its start takes.
    void ClearStage(const std::string& stageId, std::int64_t score,
                    const std::string& stagemapId = "stagemap_001",
                    std::optional<std::vector<std::string>> items = std::nullopt);

    // A play's time passing on the server's clock without a frame, between a start and the
    // finish a test sends itself. No request may be under way: its time-out runs on this clock.
    void PassPlayTime(double seconds = 60) { harness.GetClock().Advance(seconds); }
    // Pumps until no call is out, then moves the clock on. The game's clock is the server's as
    // of each answer, so an answer stamped before the move and taken after it (a background
    // call, such as an error report) would set it back by the whole move.
    bool AdvanceWhenNoCallOut(double seconds);

    // At the object's centre on the screen, whichever canvas it is on.
    static engine::Vec2 ScreenAt(engine::SceneObject& object);
    // A tap there, and the frames past the button's release clip.
    void Tap(engine::SceneObject& object);

    // "PATH=FAULT" or "PATH*N=FAULT", as on the server's command line.
    void SetFault(const std::string& text);

    // Before the server, which counts its time on the harness's clock.
    engine::testing::Harness harness;
    localserver::Server server;
    std::shared_ptr<FakePipelineHost> host = std::make_shared<FakePipelineHost>();
    std::filesystem::path prefsPath;
    int answers = 0;
    int errorCallbacks = 0;
};

}  // namespace Zavel::TestSupport
