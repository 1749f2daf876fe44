/*
 * Checks how long a call waits without an answer, how often it is sent again on its own, and what
 * is left when its object is destroyed midway. The fixture holds each call open, so time moves on
 * only as the tests step it. They then compare the server's call count with the dialogs and the
 * loading count kept by the host.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/UserFirstRequest.h"
#include "Common/Network/Http/Protocol/UserFirstResponse.h"
#include "engine/core/scene_object.h"
#include "tests/network/PipelineFixture.h"

namespace Zavel::Common::Network::Http {
namespace {

using namespace Protocol;
using TestSupport::PipelineFixture;
using TestSupport::StubAnswer;

// The server takes every call and never answers.
class TimeoutTest : public PipelineFixture {
protected:
    TimeoutTest() {
        answer = [](const TestSupport::ServerCall&) { return StubAnswer::Held(); };
    }
    void Send(int autoRetryCount) {
        RequestOption option;
        option.AutoRetryCount = autoRetryCount;
        option.ErrorCallback = [this] { ++errorCallbacks; };
        HttpManager::SendRequest<UserFirstRequest, UserFirstResponse>({}, nullptr, option);
    }
    int errorCallbacks = 0;
};

TEST_F(TimeoutTest, AutoRetryCountGivesThatManyResendsThen408) {
    const struct {
        // The first send comes on top of the retries, so 2 retries make 3 sends.
        int autoRetryCount;
        std::size_t sends;
    } cases[] = {{0, 1}, {2, 3}};
    // The server's count runs on across the cases: 1 call after the first, 4 after the second.
    std::size_t total = 0;
    for (const auto& c : cases) {
        host->dialogs.clear();
        Send(c.autoRetryCount);
        for (std::size_t i = 0; i < c.sends; ++i) {
            ASSERT_TRUE(PumpUntilCalls(total + i + 1));
            // Stops just short of the limit to show that nothing happens early; the 0.1 s below
            // completes the 30 s.
            harness.StepFrames(1, 29.9);
            EXPECT_EQ(server.CallCount(), total + i + 1) << "re-sent before 30 s";
            EXPECT_TRUE(host->dialogs.empty());
            harness.StepFrames(1, 0.1);
        }
        total += c.sends;
        ASSERT_EQ(host->dialogs.size(), 1u);
        EXPECT_EQ(host->dialogs[0].text, "通信エラー\nリトライしますか？\n\n[code:G001408]");
        EXPECT_EQ(host->loading, 0);
        harness.StepFrames(2, 0.0);
        EXPECT_EQ(server.CallCount(), total);
    }
    // Automatic re-sends carry the very same bytes.
    const auto calls = server.Calls();
    // Call 0 belongs to the first case, so 1 and 3 are the first send and the last re-send of the
    // second.
    EXPECT_EQ(calls[1].raw.headers, calls[3].raw.headers);
    EXPECT_EQ(calls[1].raw.body, calls[3].raw.body);
}

TEST_F(TimeoutTest, ACallEndedByItsSceneGivesTheOverlayBack) {
    Send(0);
    ASSERT_TRUE(PumpUntilCalls(1));
    EXPECT_EQ(host->loading, 1);
    // Ends the call while it is waiting. The loading count must drop at once, and passing the 30 s
    // limit afterwards must bring neither a dialog nor an error callback.
    engine::SceneObject::Destroy(harness.Find("HttpRequest"));
    harness.StepFrames(1, 0.0);
    EXPECT_EQ(host->loading, 0);
    harness.StepFrames(1, 31.0);
    EXPECT_TRUE(host->dialogs.empty());
    EXPECT_EQ(errorCallbacks, 0);
}

}  // namespace
}  // namespace Zavel::Common::Network::Http
