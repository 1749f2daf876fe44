// The multiplayer endpoint: a WebSocket over the server's TLS, open only to the token of a
// signed-in player's current session.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "engine/net/web_socket.h"
#include "tests/localserver/test_server.h"
#include "tests/support/wait_until.h"
#include "tools/localserver/multiplayer_target.h"

namespace localserver::testing {
namespace {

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
    Socket(Server& server, const std::string& pathAndQuery) {
        engine::WebSocketSettings settings;
        settings.trust.caFile = server.Keys().caFile.string();
        settings.connectTimeoutSeconds = 10;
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

}  // namespace
}  // namespace localserver::testing
