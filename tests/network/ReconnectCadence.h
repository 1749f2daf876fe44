#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "Common/Network/WebSocket/WebSocketClient.h"
#include "engine/testing/harness.h"

namespace Zavel::TestSupport {

// After a lost link to a server that stays gone, with a retry time-out of 2 s counted by
// `timeouts`: three reconnects at once, a pause of 0.5 s on the frame clock (which a test moves
// only by hand), three more, then Timeout with one time-out call; a late close changes nothing.
// `pump` steps frames without moving the clock until its condition holds.
inline void ExpectReconnectCadenceUntilTimeout(
    engine::testing::Harness& harness,
    const Zavel::Common::Network::WebSocket::WebSocketClient& client,
    const std::function<bool(const std::function<bool()>&)>& pump, const int& timeouts) {
    using EState = Zavel::Common::Network::WebSocket::WebSocketClient::EState;
    ASSERT_TRUE(pump([&] { return client.State() == EState::AutoReconnecting; }));
    ASSERT_TRUE(pump([&] { return client.ReconnectCount() == 3; }));
    ASSERT_TRUE(pump([&] { return client.ReconnectCount() == 0; }));
    harness.StepFrames(20, 0.0);
    EXPECT_EQ(client.ReconnectCount(), 0);
    EXPECT_EQ(client.State(), EState::AutoReconnecting);

    // The timer's event is posted in that frame and handled in the next.
    harness.StepFrames(1, 0.5);
    harness.StepFrames(1, 0.0);
    EXPECT_EQ(client.ReconnectCount(), 1);
    ASSERT_TRUE(pump([&] { return client.ReconnectCount() == 3; }));
    ASSERT_TRUE(pump([&] { return client.ReconnectCount() == 0; }));
    EXPECT_EQ(timeouts, 0);

    // Two seconds of frame time after the loss.
    harness.StepFrames(3, 0.5);
    harness.StepFrames(1, 0.0);
    EXPECT_EQ(client.State(), EState::Timeout);
    EXPECT_EQ(timeouts, 1);
    harness.StepFrames(10, 0.5);
    EXPECT_EQ(client.State(), EState::Timeout);
    EXPECT_EQ(timeouts, 1);
}

}  // namespace Zavel::TestSupport
