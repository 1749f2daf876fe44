// The multiplayer endpoint: a WebSocket over the server's TLS, open only to the token of a
// signed-in player's current session.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "engine/net/web_socket.h"
#include "src/Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "tests/localserver/test_server.h"
#include "tests/support/wait_until.h"
#include "tools/localserver/multiplayer_target.h"

namespace localserver::testing {
namespace {

using Zavel::Common::Network::WebSocket::WebSocketAPI;
using Zavel::Common::Network::WebSocket::Internal::Analyzer::WebSocketDataAnalyzer;

TEST(MultiplayerTargetTest, TakesTheTokenOfTheQuery) {
    const struct {
        const char* target;
        std::optional<std::string> token;
    } cases[] = {
        {"/ws?t=abc", "abc"},         {"/ws?x=1&t=abc&t=def", "abc"}, {"/ws?t=", ""},
        {"/ws?tt=abc", std::nullopt}, {"/ws", std::nullopt},          {"/ws?", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MultiplayerToken(c.target), c.token) << c.target;
    }
}

// One engine WebSocket to the server, with what its callbacks saw.
class Socket {
public:
    // `idleSeconds`: the client's own idle limit, at half of which it pings; 0: it never does.
    Socket(Server& server, const std::string& pathAndQuery, double idleSeconds = 30) {
        engine::WebSocketSettings settings;
        settings.trust.caFile = server.Keys().caFile.string();
        settings.connectTimeoutSeconds = 10;
        settings.idleTimeoutSeconds = idleSeconds;
        engine::WebSocketCallbacks callbacks;
        callbacks.onConnected = [this] { connected = true; };
        callbacks.onFailed = [this](const engine::WebSocketError& error) {
            std::lock_guard lock(mutex);
            failures.push_back(error.failure);
            ended = true;
        };
        callbacks.onClosed = [this](engine::WebSocketCloseReason) { ended = true; };
        socket = std::make_unique<engine::WebSocket>(
            "wss://127.0.0.1:" + std::to_string(server.Port()) + pathAndQuery, settings, callbacks);
        socket->Connect();
    }

    // Before the members its callbacks use go.
    ~Socket() { socket.reset(); }

    bool Settled() {
        return engine::loopback::WaitUntil([this] { return connected || ended; }, 20);
    }
    std::vector<engine::WebSocketFailure> Failures() {
        std::lock_guard lock(mutex);
        return failures;
    }

    std::atomic<bool> connected = false;
    std::atomic<bool> ended = false;
    std::unique_ptr<engine::WebSocket> socket;

private:
    std::mutex mutex;
    std::vector<engine::WebSocketFailure> failures;
};

class MultiplayerTest : public ::testing::Test {
protected:
    std::unique_ptr<Server> server = StartServer();
    RawClient client{*server};
};

TEST_F(MultiplayerTest, TheSessionTokenOpensTheSocket) {
    Device device = client.SignUp();
    ASSERT_TRUE(device.token);
    Socket socket(*server, "/ws?t=" + *device.token);
    ASSERT_TRUE(socket.Settled());
    EXPECT_TRUE(socket.connected);
    socket.socket->Send({1, 2, 3});
    socket.socket->Ping();
    // The close handshake only finishes on a link that outlived the message.
    socket.socket->CloseGracefully();
    EXPECT_TRUE(engine::loopback::WaitUntil([&] { return socket.ended.load(); }, 20));
    EXPECT_TRUE(socket.Failures().empty());
}

TEST_F(MultiplayerTest, AnyOtherTokenIsRefused) {
    Device device = client.SignUp();
    const std::string replaced = *device.token;
    client.Call(device, "user/login");  // a new session: the old token ends
    ASSERT_NE(*device.token, replaced);
    const struct {
        const char* name;
        std::string target;
    } cases[] = {
        {"a wrong token", "/ws?t=0123456789abcdef0123456789abcdef"},
        {"the token of a replaced session", "/ws?t=" + replaced},
        {"an empty token", "/ws?t="},
        {"no token", "/ws"},
        {"another path", "/other?t=" + *device.token},
    };
    for (const auto& c : cases) {
        Socket socket(*server, c.target);
        ASSERT_TRUE(socket.Settled()) << c.name;
        EXPECT_FALSE(socket.connected) << c.name;
        EXPECT_EQ(socket.Failures(),
                  std::vector{engine::WebSocketFailure::WebSocketHandshakeFailed})
            << c.name;
    }
}

// Sockets held open cannot take the server's connections from the other clients.
class MultiplayerLimitTest : public ::testing::Test {
protected:
    static ConnectionLimits Limits() {
        ConnectionLimits limits;
        limits.socketsPerPlayer = 2;
        limits.socketsPerAddress = 3;
        return limits;
    }
    std::unique_ptr<Server> server = StartServer(Limits());
    RawClient client{*server};

    std::unique_ptr<Socket> Open(const Device& device) {
        auto socket = std::make_unique<Socket>(*server, "/ws?t=" + *device.token);
        EXPECT_TRUE(socket->Settled());
        return socket;
    }
};

TEST_F(MultiplayerLimitTest, APlayersNewSocketClosesItsOldestBeyondItsShare) {
    const Device device = client.SignUp();
    const auto first = Open(device);
    const auto second = Open(device);
    const auto third = Open(device);
    EXPECT_TRUE(third->connected);
    EXPECT_TRUE(engine::loopback::WaitUntil([&] { return first->ended.load(); }));
    EXPECT_FALSE(second->ended);
}

TEST_F(MultiplayerLimitTest, AnAddressBeyondItsShareIsRefused) {
    const Device one = client.SignUp();
    const Device other = client.SignUp();
    const auto a = Open(one);
    const auto b = Open(one);
    const auto c = Open(other);
    ASSERT_TRUE(a->connected && b->connected && c->connected);
    const auto refused = Open(other);
    EXPECT_FALSE(refused->connected);
    EXPECT_EQ(refused->Failures(), std::vector{engine::WebSocketFailure::WebSocketHandshakeFailed});
}

TEST_F(MultiplayerLimitTest, ANewLoginClosesTheSocketsOfTheReplacedToken) {
    Device device = client.SignUp();
    const Device other = client.SignUp();
    const auto mine = Open(device);
    const auto theirs = Open(other);
    ASSERT_TRUE(mine->connected && theirs->connected);
    client.Call(device, "user/login");
    EXPECT_TRUE(engine::loopback::WaitUntil([&] { return mine->ended.load(); }));
    EXPECT_FALSE(theirs->ended);
}

// A server on shortened limits, and a signed-in player's socket target.
struct ShortLimits {
    explicit ShortLimits(const ConnectionLimits& limits)
        : server(StartServer(limits)), client(*server), device(client.SignUp()) {}
    std::string Target() const { return "/ws?t=" + *device.token; }

    std::unique_ptr<Server> server;
    RawClient client;
    Device device;
};

TEST(MultiplayerIdleTest, ASilentSocketIsClosedAndAPingingOneKept) {
    ConnectionLimits limits;
    limits.socketIdle = std::chrono::milliseconds(500);
    ShortLimits run(limits);
    Socket silent(*run.server, run.Target(), 0);
    Socket pinging(*run.server, run.Target(), 0.4);
    ASSERT_TRUE(silent.Settled() && pinging.Settled());
    ASSERT_TRUE(silent.connected && pinging.connected);
    EXPECT_TRUE(engine::loopback::WaitUntil([&] { return silent.ended.load(); }));
    EXPECT_FALSE(pinging.ended);
}

TEST(MultiplayerIdleTest, AFrameSplitOverMessagesMustEndInTime) {
    ConnectionLimits limits;
    limits.partialFrame = std::chrono::milliseconds(300);
    ShortLimits run(limits);
    // Never silent: it pings.
    Socket socket(*run.server, run.Target(), 0.4);
    ASSERT_TRUE(socket.Settled() && socket.connected);
    const engine::Bytes frame = WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::room_info, "{}");
    socket.socket->Send(engine::Bytes(frame.begin(), frame.begin() + 6));
    EXPECT_TRUE(engine::loopback::WaitUntil([&] { return socket.ended.load(); }));
}

// As many idle sockets of one player as the server has connections leave room for others.
TEST(MultiplayerLoadTest, OnePlayersIdleSocketsLeaveAFreshClientAnswered) {
    const auto server = StartServer();
    RawClient client(*server);
    const Device device = client.SignUp();
    std::vector<std::unique_ptr<Socket>> held;
    for (int i = 0; i < 256; ++i) {
        held.push_back(std::make_unique<Socket>(*server, "/ws?t=" + *device.token));
        ASSERT_TRUE(held.back()->Settled());
    }
    RawClient fresh(*server);
    Device newcomer;
    const Reply reply = fresh.Send("user/first", fresh.Seal(newcomer.NextCommonJson(), "{}"), 1);
    EXPECT_EQ(reply.status, 200) << static_cast<int>(reply.failure);
}

}  // namespace
}  // namespace localserver::testing
