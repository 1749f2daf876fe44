/*
 * Checks what happens to the error reports the app sends about itself, and what the player notices
 * of them. ServerLog sends go through the same pipeline as game calls, so the tests script the
 * server's reply through the fixture's answer and then read the host's dialogs, loading count and
 * title loads. The last test covers the Error scene's runner, which reports a fatal failure, waits
 * a limited time and then quits the app.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Error/ServerLog.h"
#include "engine/core/scene_object.h"
#include "tests/network/FatalReportRunner.h"
#include "tests/network/PipelineFixture.h"

namespace Zavel::Common::Error {
namespace {

using Tag = ServerLog::Request::Tag;
using TestSupport::PipelineFixture;
using TestSupport::ServerCall;
using TestSupport::StubAnswer;

class ErrorRoadTest : public PipelineFixture {};

TEST_F(ErrorRoadTest, AReportTravelsQuietlyThroughThePipeline) {
    ServerLog::SendError(Tag::MessageMasterNotFound, "network test: missing id",
                         ServerLog::ExcludeType::NoExclude);
    // Checked before a frame is pumped, while the report is still under way, so a loading display
    // raised by the send would show here.
    EXPECT_EQ(host->loading, 0);
    ASSERT_TRUE(PumpUntilCalls(1));
    const ServerCall call = server.Calls().at(0);
    EXPECT_EQ(call.raw.target, "/client/error/log");
    EXPECT_EQ(
        call.body,
        R"({"errorType":"Error","tag":"MessageMasterNotFound","message":"network test: missing id"})");
}

TEST_F(ErrorRoadTest, AFailedOrRefusedReportOpensNoDialog) {
    const struct {
        const char* name;
        StubAnswer answer;
        bool succeeds;
    } cases[] = {
        {"answered", StubAnswer::Json(Answer("{}")), true},
        {"status", StubAnswer::Raw(500, ""), false},
        {"top", StubAnswer::Json(Answer(R"({"error":{"code":"E","process":"TOP"}})")), false},
        {"migration", StubAnswer::Json(Answer(R"({"error":{"code":"E","process":"MIGRATION"}})")),
         false},
    };
    for (const auto& c : cases) {
        answer = [&c](const ServerCall&) { return c.answer; };
        int successes = 0;
        int errors = 0;
        // The return value does not tell the outcome: it is true for the refused reports as well.
        // The result arrives later through one of the two callbacks, so the wait below ends on
        // either.
        EXPECT_TRUE(ServerLog::SendFatal(
            Tag::IAPDuplicateCreateError, c.name, [&](const ServerLog::Response&) { ++successes; },
            [&] { ++errors; }, ServerLog::ExcludeType::NoExclude));
        ASSERT_TRUE(Pump([&] { return successes + errors > 0; })) << c.name;
        EXPECT_EQ(successes, c.succeeds ? 1 : 0) << c.name;
        EXPECT_EQ(errors, c.succeeds ? 0 : 1) << c.name;
        EXPECT_TRUE(host->dialogs.empty()) << c.name;
        // A "TOP" error would normally send the player to the title; for this report it must only
        // reach the error callback.
        EXPECT_EQ(host->titleLoads, 0) << c.name;
    }
}

// Outside the Error scene a server error in a report's answer is the server speaking to the
// player: it shows its dialog as every call's does.
TEST_F(ErrorRoadTest, AServerErrorAnsweringAnErrorReportShowsItsDialog) {
    const struct {
        const char* name;
        const char* answer;
        int titleLoads;  // after the dialog's button
    } cases[] = {
        {"top", R"({"error":{"code":"E","process":"TOP"}})", 1},
        {"message", R"({"error":{"code":"E","process":"SHOW_MESSAGE","message":"M"}})", 0},
    };
    for (const auto& c : cases) {
        answer = [&c](const ServerCall&) { return StubAnswer::Json(Answer(c.answer)); };
        host->titleLoads = 0;
        ServerLog::SendError(Tag::MessageMasterNotFound, c.name, ServerLog::ExcludeType::NoExclude);
        ASSERT_TRUE(Pump([&] { return !host->dialogs.empty(); })) << c.name;
        // Nothing in the loop clears the list, so one dialog in the second round also shows that
        // the press in the first round removed its own.
        EXPECT_EQ(host->dialogs.size(), 1u) << c.name;
        host->PressYes();
        EXPECT_EQ(host->titleLoads, c.titleLoads) << c.name;
    }
}

TEST_F(ErrorRoadTest, TheFatalReportOfTheErrorSceneEndsTheAppAfterItsBoundedWait) {
    // The server never answers: the report gives up after its bounded wait.
    answer = [](const ServerCall&) { return StubAnswer::Held(); };
    engine::SceneObject::Create("Runner")->AddComponent<TestSupport::FatalReportRunner>()->Run(
        "first failure", "at");
    ASSERT_TRUE(PumpUntilCalls(1));
    const ServerCall call = server.Calls().at(0);
    EXPECT_EQ(call.raw.target, "/client/error/log");
    // A substring is searched because more may follow in the message. In the raw literal \n is a
    // backslash and an n, the JSON escape for a line break, as it stands in the body.
    EXPECT_NE(call.body.find(R"({"errorType":"Fatal","tag":"NotHandleException","message":)"
                             R"("message=[first failure]\nstackTrace=[at]")"),
              std::string::npos)
        << call.body;
    EXPECT_EQ(host->loading, 0);
    // One frame of 9 seconds leaves the wait open, and two more of 1 second bring it to 11, by
    // which time the app must have asked to quit. The time is simulated by the frame steps, so the
    // test does not really wait.
    harness.StepFrames(1, 9.0);
    EXPECT_FALSE(harness.GetRuntime().IsQuitRequested());
    harness.StepFrames(2, 1.0);
    EXPECT_TRUE(harness.GetRuntime().IsQuitRequested());

    // A second failure in the same run is not reported again and ends the app at once.
    engine::testing::Harness second;
    // This runner lives in a new harness, yet its failure must still count as the second, so the
    // memory of the first report cannot belong to the first harness.
    engine::SceneObject::Create("Runner")->AddComponent<TestSupport::FatalReportRunner>()->Run(
        "again", "at");
    // Frames of zero length let no time pass, so a quit here cannot come from a wait running out.
    second.StepFrames(2, 0.0);
    EXPECT_TRUE(second.GetRuntime().IsQuitRequested());
    EXPECT_EQ(server.CallCount(), 1u);
}

}  // namespace
}  // namespace Zavel::Common::Error
