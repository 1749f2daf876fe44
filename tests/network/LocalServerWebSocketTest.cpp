// The multiplayer client against the local server's endpoint over loopback TLS: the entry
// token opens it, a room answers, and losing it runs the reconnects on the frame clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"
#include "Common/Network/Http/Protocol/MultiEntryRequest.h"
#include "Common/Network/Http/Protocol/MultiEntryResponse.h"
#include "Common/Network/WebSocket/Protocol/MatchingReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/MatchingSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomEnterSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomInfoReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomInfoSendProtocol.h"
#include "Common/Network/WebSocket/WebSocketClient.h"
#include "Common/Network/WebSocket/WebSocketUrl.h"
#include "tests/localserver/temp_folder.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/network/ReconnectCadence.h"

namespace Zavel::Common::Network::WebSocket {
namespace {

using EState = WebSocketClient::EState;
using Http::HttpManagerImplement::CommonTokenManager;

// The players' folder outlives every server of a test.
struct PlayersFolder {
    // Held in a base class, not as a member of the test class: bases are built in the order listed
    // and destroyed in reverse, so the folder exists before the fixture's server opens it and goes
    // after that server has stopped.
    localserver::testing::TempFolder players;
};

// Port 0 lets the system pick a free port; a caller that needs the same address again passes the
// port it got.
localserver::ServerOptions OnFolder(const std::filesystem::path& folder, std::uint16_t port = 0) {
    localserver::ServerOptions options = TestSupport::ServerOnTestKeys();
    options.dataFolder = folder;
    options.port = port;
    return options;
}

// The game calls go to the fixture's server; the multiplayer connection to a second server on
// the same players, which a test can stop and start again on its port.
class LocalServerWebSocketTest : private PlayersFolder, public TestSupport::LocalServerFixture {
protected:
    LocalServerWebSocketTest() : LocalServerFixture(OnFolder(players.Path())) {
        Register();
        const auto entry =
            Call<Http::Protocol::MultiEntryRequest, Http::Protocol::MultiEntryResponse>({});
        // A constructor cannot use ASSERT, so a failed entry call leaves an empty token here. The
        // first test checks for that before it connects.
        token = entry ? entry->token : "";
        StartRoomServer();
    }
    ~LocalServerWebSocketTest() override {
        // The client goes first, while the room server and the members its callbacks write to
        // still exist. The single frame of zero length lets work already queued for the main
        // thread run without moving the clock.
        client.reset();
        harness.StepFrames(1, 0.0);
    }

    void StartRoomServer() {
        // The first call passes 0 and keeps the port it was given; later calls reuse that port,
        // which the client's URL already holds. The old server must be reset before a restart,
        // because the new one is built before the assignment would release the old.
        roomServer = std::make_unique<localserver::Server>(OnFolder(players.Path(), roomPort));
        roomPort = roomServer->Port();
    }
    void MakeClient(const std::string& withToken, bool autoReconnect) {
        // The URL is fixed here from roomPort, so the room server must have been started before.
        // The CA file comes from the fixture's server, but both servers run on the same test keys,
        // so it also vouches for the room server.
        client = std::make_unique<WebSocketClient>(
            WebSocketUrl::Matching({"127.0.0.1", roomPort, {}}, withToken), [this] { ++connects; },
            [this](const EventParam::WebSocketCloseEventParam& e) { fails.push_back(e); },
            autoReconnect, engine::TlsTrust{server.Keys().caFile.string()});
        // Both receive actions are set before any Connect, so no message can arrive ahead of its
        // handler.
        client->SetReceiveAction<Protocol::RoomInfoReceiveProtocol>(
            WebSocketAPI::room_info,
            [this](const Protocol::RoomInfoReceiveProtocol& info) { rooms.push_back(info); });
        client->SetReceiveAction<Protocol::MatchingReceiveProtocol>(
            WebSocketAPI::matching,
            [this](const Protocol::MatchingReceiveProtocol& list) { waiting.push_back(list); });
    }
    void ConnectAndWait() {
        client->Connect();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Pump([&] { return client->State() == EState::Connection; }));
    }
    // Each attempt that fails is reported once, as a close, on the main thread.
    int FailedAttempts() const {
        int count = 0;
        for (const auto& line : harness.Logs()) {
            // rfind with position 0 matches only at the start of the line, and the bool adds 0 or
            // 1. The count covers the whole harness log, so a caller in a loop compares it with an
            // earlier value.
            count += line.condition.rfind("WebSocket OnClose.", 0) == 0;
        }
        return count;
    }

    std::string token;
    std::uint16_t roomPort = 0;
    std::unique_ptr<localserver::Server> roomServer;
    std::unique_ptr<WebSocketClient> client;
    int connects = 0;
    std::vector<EventParam::WebSocketCloseEventParam> fails;
    std::vector<Protocol::RoomInfoReceiveProtocol> rooms;
    std::vector<Protocol::MatchingReceiveProtocol> waiting;
};

TEST_F(LocalServerWebSocketTest, TheEntryTokenJoinsMatchingAndNoRoomLetsItEnter) {
    ASSERT_FALSE(token.empty());
    MakeClient(token, false);
    // As the matching flow does: sent at once, queued until the socket opens.
    client->Connect();
    EXPECT_EQ(client->State(), EState::FirstConnecting);
    client->SendData(WebSocketAPI::matching, Protocol::MatchingSendProtocol{});
    ASSERT_TRUE(Pump([&] { return !waiting.empty(); }));
    EXPECT_EQ(client->State(), EState::Connection);
    EXPECT_EQ(connects, 1);
    ASSERT_EQ(waiting[0].matchingMemberList.size(), 1u);
    EXPECT_GT(waiting[0].matchingMemberList[0].userNo, 0);

    // A player matched into no room is not let in.
    std::vector<std::uint16_t> losses;
    client->SetDisconnectAction(
        [&](const EventParam::WebSocketCloseEventParam& e) { losses.push_back(e.closeCode); });
    client->SendData(WebSocketAPI::room_enter, Protocol::RoomEnterSendProtocol{});
    client->SendData(WebSocketAPI::room_info, Protocol::RoomInfoSendProtocol{});
    // Either report ends the wait: the disconnect action or the fail callback. What matters is
    // that no room information came.
    ASSERT_TRUE(Pump([&] { return !losses.empty() || !fails.empty(); }));
    EXPECT_TRUE(rooms.empty());
}

TEST_F(LocalServerWebSocketTest, AnyOtherTokenFailsFourAttemptsAndTheConnect) {
    // A well-formed token that was never issued, an empty one, and the HTTP session token, which
    // is good for game calls but must not open the socket.
    for (const std::string& wrong : {std::string("0123456789abcdef0123456789abcdef"), std::string(),
                                     CommonTokenManager::Token()}) {
        SCOPED_TRACE(wrong);
        fails.clear();
        const int attemptsBefore = FailedAttempts();
        MakeClient(wrong, true);
        client->Connect();
        ASSERT_TRUE(Pump([&] { return !fails.empty(); }));
        EXPECT_EQ(client->State(), EState::Disconnection);
        EXPECT_EQ(FailedAttempts() - attemptsBefore, 4);
        // Five more seconds of frame clock would bring out a late retry or a second report; fails
        // must still hold one entry.
        harness.StepFrames(5, 1.0);
        ASSERT_EQ(fails.size(), 1u);
        EXPECT_EQ(fails[0].closeCode, 1);
        EXPECT_EQ(connects, 0);
        EXPECT_TRUE(rooms.empty());
    }
}

TEST_F(LocalServerWebSocketTest, ALostLinkReconnectsThreeAtOnceThenPausesUntilTheTimeout) {
    MakeClient(token, true);
    int timeouts = 0;
    std::vector<std::uint16_t> losses;
    // The two seconds run on the frame clock, so they pass only as frames are stepped and not
    // while Pump waits.
    client->SetRetryTimeoutAction([&] { ++timeouts; }, 2.0f);
    client->SetDisconnectAction(
        [&](const EventParam::WebSocketCloseEventParam& e) { losses.push_back(e.closeCode); });
    ConnectAndWait();

    roomServer.reset();
    // Pump is a protected member of the fixture, so the free helper gets it wrapped in a lambda.
    TestSupport::ExpectReconnectCadenceUntilTimeout(
        harness, *client, [this](const std::function<bool()>& c) { return Pump(c); }, timeouts);
    // The lost link is reported once; the reconnects that fail after it add no further loss.
    EXPECT_EQ(losses.size(), 1u);

    // From Timeout a Connect opens again, to a server back on the same players.
    StartRoomServer();
    ConnectAndWait();
    EXPECT_EQ(connects, 2);
}

TEST_F(LocalServerWebSocketTest, ALostLinkComesBackWhenTheServerDoesWithTheSameSession) {
    MakeClient(token, true);
    ConnectAndWait();
    roomServer.reset();
    // Pump leaves the clock standing, so neither wait lets a timed pause run out before the server
    // is back. The half-second frame after the restart is what moves the reconnect on.
    ASSERT_TRUE(Pump([&] { return client->State() == EState::AutoReconnecting; }));
    ASSERT_TRUE(Pump([&] { return client->ReconnectCount() == 0; }));

    StartRoomServer();
    harness.StepFrames(1, 0.5);
    ASSERT_TRUE(Pump([&] { return client->State() == EState::Connection; }));
    // The test calls Connect once, so the second count comes from the client's own reconnect.
    EXPECT_EQ(connects, 2);
    EXPECT_EQ(client->ReconnectCount(), 0);
    client->SendData(WebSocketAPI::matching, Protocol::MatchingSendProtocol{});
    ASSERT_TRUE(Pump([&] { return waiting.size() == 1; }));
    // Still one member: the returning player is not listed twice.
    EXPECT_EQ(waiting[0].matchingMemberList.size(), 1u);
}

}  // namespace
}  // namespace Zavel::Common::Network::WebSocket
