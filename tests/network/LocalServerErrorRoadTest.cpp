// The Error scene's report of an unhandled exception, to the project's own game server on
// loopback.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/scene_object.h"
#include "tests/network/FatalReportRunner.h"
#include "tests/network/LocalServerFixture.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Common::Error {
namespace {

struct ReportCase {
    const char* name;
    const char* fault;  // for client/error/log; empty: the normal answer
};
void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class LocalServerErrorRoadTest : public TestSupport::LocalServerFixture,
                                 public ::testing::WithParamInterface<ReportCase> {};

TEST_P(LocalServerErrorRoadTest, TheExceptionIsReportedAndEndsTheApp) {
    if (*GetParam().fault != '\0') {
        SetFault(std::string("client/error/log=") + GetParam().fault);
    }
    engine::SceneObject::Create("Runner")->AddComponent<TestSupport::FatalReportRunner>()->Run(
        "worker failed", "at worker");
    ASSERT_TRUE(PumpUntilLogged(1));
    // Whatever the answer, the app ends on it, not at the wait's limit: the clock stands.
    ASSERT_TRUE(Pump([&] { return harness.GetRuntime().IsQuitRequested(); }));

    const auto log = server.Log().Entries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "client/error/log");
    ASSERT_TRUE(log[0].body);
    EXPECT_EQ(localserver::TextAt(*log[0].body, "errorType"), "Fatal");
    EXPECT_EQ(localserver::TextAt(*log[0].body, "tag"), "NotHandleException");
    const auto message = localserver::TextAt(*log[0].body, "message");
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->starts_with("message=[worker failed]\nstackTrace=[")) << *message;
    EXPECT_TRUE(message->ends_with("]")) << *message;
    // A report shows nothing and leaves the scene alone.
    EXPECT_TRUE(host->dialogs.empty());
    EXPECT_EQ(host->titleLoads, 0);
    EXPECT_EQ(host->loading, 0);
}

const ReportCase reportCases[] = {
    {"Answered", ""},
    {"Status500", "status:500"},
    {"NotBase64", "not-base64"},
    {"TopError", "error:TOP:E1:"},
    {"MigrationError", "error:MIGRATION:E2:移行"},
};
INSTANTIATE_TEST_SUITE_P(LocalServer, LocalServerErrorRoadTest, ::testing::ValuesIn(reportCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zavel::Common::Error
