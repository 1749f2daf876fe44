// The multiplayer endpoint: a WebSocket over the server's TLS, open only to a signed-in
// player's unexpired entry token.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/web_socket.h"
#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "src/Common/Network/WebSocket/Protocol/MatchingDoneReceiveProtocol.h"
#include "tests/localserver/test_server.h"
#include "tests/support/wait_until.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/multiplayer_target.h"

namespace localserver::testing {
namespace {

using Zavel::Common::Json::JsonConverter;
using Zavel::Common::Network::WebSocket::WebSocketAPI;
using Zavel::Common::Network::WebSocket::Internal::Analyzer::WebSocketDataAnalyzer;
using Zavel::Common::Network::WebSocket::Protocol::MatchingDoneReceiveProtocol;

// Signs players up through the server's API, gets each an entry token and opens real WebSockets
// with it. Socket records only whether a connection opened, failed or ended, for the tests of
// tokens, limits and idling; Member also decodes what arrives into named messages, for the room
// tests. The engine's callbacks fill both while the test polls with WaitUntil, so what they share
// is atomic or under a mutex. A room test has to go through matching, room_enter,
// puzzle_start_request and puzzle_start_ready_ack before its reports count.
TEST(MultiplayerTargetTest, TakesTheTokenOfTheQuery) {
    // An empty token and a missing one differ: "/ws?t=" gives "", "/ws?" gives nothing. Of two `t`
    // keys the first wins, and the key has to match whole, so `tt` is not taken.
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

// The player's entry token of "multi/entry".
std::string EntryToken(RawClient& client, Device& device) {
    const Reply reply = client.Call(device, "multi/entry");
    const std::optional<std::string> token = TextAt(reply.Response(), "token");
    // An ASSERT cannot be used in a function that returns a value, so a missing token is reported
    // here and the caller goes on with an empty one.
    EXPECT_TRUE(token && !token->empty());
    return token.value_or("");
}

// One engine WebSocket to the server, with what its callbacks saw.
class Socket {
public:
    // `idleSeconds`: the client's own idle limit, at half of which it pings; 0: it never does.
    Socket(Server& server, const std::string& pathAndQuery, double idleSeconds = 30) {
        engine::WebSocketSettings settings;
        // The server's certificate is checked against its own authority file, so the TLS handshake
        // is a real one.
        settings.trust.caFile = server.Keys().caFile.string();
        settings.connectTimeoutSeconds = 10;
        settings.idleTimeoutSeconds = idleSeconds;
        engine::WebSocketCallbacks callbacks;
        // The callbacks hold `this`, so a Socket has to stay where it was built; tests that pass
        // sockets around hold them by pointer.
        callbacks.onConnected = [this] { connected = true; };
        callbacks.onFailed = [this](const engine::WebSocketError& error) {
            std::lock_guard lock(mutex);
            // Stored before `ended` is set: a test that sees `ended` after a failure then finds
            // the failure in the list.
            failures.push_back(error.failure);
            ended = true;
        };
        // An ordinary close adds no failure, which is how a test tells it from a refusal.
        callbacks.onClosed = [this](engine::WebSocketCloseReason) { ended = true; };
        socket = std::make_unique<engine::WebSocket>(
            "wss://127.0.0.1:" + std::to_string(server.Port()) + pathAndQuery, settings, callbacks);
        socket->Connect();
    }

    // Before the members its callbacks use go.
    ~Socket() { socket.reset(); }

    // True for a refused connection as well, so callers still have to check `connected`.
    bool Settled() {
        return engine::loopback::WaitUntil([this] { return connected || ended; }, 20);
    }
    std::vector<engine::WebSocketFailure> Failures() {
        std::lock_guard lock(mutex);
        return failures;
    }

    // Stays true after the connection has ended; only `ended` tells that it is gone.
    std::atomic<bool> connected = false;
    std::atomic<bool> ended = false;
    std::unique_ptr<engine::WebSocket> socket;

private:
    // Declared after `socket`, so these two would be destroyed before it; the reset in the
    // destructor is what prevents that.
    std::mutex mutex;
    std::vector<engine::WebSocketFailure> failures;
};

class MultiplayerTest : public ::testing::Test {
protected:
    std::unique_ptr<Server> server = StartServer();
    RawClient client{*server};
};

TEST_F(MultiplayerTest, TheEntryTokenOpensTheSocket) {
    Device device = client.SignUp();
    Socket socket(*server, "/ws?t=" + EntryToken(client, device));
    ASSERT_TRUE(socket.Settled());
    EXPECT_TRUE(socket.connected);
    // Three bytes are less than a frame's four-byte length, so the server sees a frame just begun,
    // not a broken one, and keeps the link.
    socket.socket->Send({1, 2, 3});
    socket.socket->Ping();
    // The close handshake only finishes on a link that outlived the message.
    socket.socket->CloseGracefully();
    EXPECT_TRUE(engine::loopback::WaitUntil([&] { return socket.ended.load(); }, 20));
    // With no failure recorded, `ended` came from the close callback.
    EXPECT_TRUE(socket.Failures().empty());
}

TEST(MultiplayerTokenTest, AnyOtherTokenIsRefused) {
    std::int64_t now = 1'700'000'000'000;
    const auto server = StartServer({}, [&now] { return now; });
    RawClient client(*server);
    Device device = client.SignUp();
    Device late = client.SignUp();
    const std::string expired = EntryToken(client, late);
    // Only the token issued before this step is past its time. The next one is fresh, so the cases
    // built from it are refused for their own fault and not for age.
    now += 600'000;
    // A token starts with the player's number and a dash, where stoi stops: "12-ab" would be
    // forged into "13-ab".
    const std::string current = EntryToken(client, device);
    // Another player's number under this token's signature.
    const std::string forged =
        std::to_string(std::stoi(current) + 1) + current.substr(current.find('-'));
    const struct {
        const char* name;
        std::string target;
    } cases[] = {
        {"a wrong token", "/ws?t=0123456789abcdef0123456789abcdef"},
        {"the session token", "/ws?t=" + *device.token},
        {"an entry token past its time", "/ws?t=" + expired},
        {"an entry token of another player's number", "/ws?t=" + forged},
        {"an entry token cut short", "/ws?t=" + current.substr(0, current.size() - 1)},
        {"an empty token", "/ws?t="},
        {"no token", "/ws"},
        {"another path", "/other?t=" + current},
    };
    for (const auto& c : cases) {
        Socket socket(*server, c.target);
        ASSERT_TRUE(socket.Settled()) << c.name;
        EXPECT_FALSE(socket.connected) << c.name;
        // Exactly one failure, and of the handshake: the socket is refused before it opens, not
        // opened and then closed.
        EXPECT_EQ(socket.Failures(),
                  std::vector{engine::WebSocketFailure::WebSocketHandshakeFailed})
            << c.name;
    }
}

// A player's multiplayer connection that reads what the server sends as messages.
class Member {
public:
    // The port is a parameter because the room's address comes from "matching_done" and need not
    // be the server's own port.
    Member(Server& server, const std::string& token, int port) {
        engine::WebSocketSettings settings;
        settings.trust.caFile = server.Keys().caFile.string();
        settings.connectTimeoutSeconds = 10;
        engine::WebSocketCallbacks callbacks;
        callbacks.onConnected = [this] { connected = true; };
        callbacks.onMessages = [this](engine::WebSocketSegments segments) {
            std::lock_guard lock(mutex);
            for (const auto& segment : segments) {
                // A frame may run on into the next piece, as the server joins queued frames
                // into one message: its start is kept.
                pending.insert(pending.end(), segment.begin(), segment.end());
                const std::size_t taken = WebSocketDataAnalyzer::AnalyzeReceiveData(
                    pending, [&](std::string_view name, std::string_view json) {
                        // The views point into `pending`, so they are copied into strings before
                        // the erase below moves its bytes.
                        received.emplace_back(name, json);
                    });
                // Only whole frames are taken. If 50 bytes hold a frame of 40 and the first 10 of
                // the next, `taken` is 40 and the 10 wait for the next callback.
                pending.erase(pending.begin(),
                              pending.begin() + static_cast<std::ptrdiff_t>(taken));
            }
        };
        socket = std::make_unique<engine::WebSocket>(
            "wss://127.0.0.1:" + std::to_string(port) + "/ws?t=" + token, settings, callbacks);
        socket->Connect();
        // There is no failure callback here, so a refused connection shows up as this wait running
        // out.
        EXPECT_TRUE(engine::loopback::WaitUntil([this] { return connected.load(); }, 20));
    }
    ~Member() { socket.reset(); }

    void Send(WebSocketAPI api, std::string_view json = "{}") {
        socket->Send(WebSocketDataAnalyzer::MakeSendData(api, json));
    }
    // The body of the next message of that name, waited for.
    std::string Await(std::string_view name) {
        std::string body;
        const bool arrived = engine::loopback::WaitUntil(
            [&] {
                std::lock_guard lock(mutex);
                for (auto it = received.begin(); it != received.end(); ++it) {
                    if (it->first == name) {
                        body = it->second;
                        // Drops the match and everything before it, so messages have to be awaited
                        // in the order they arrive: awaiting "puzzle_info" first would lose a
                        // "puzzle_start" ahead of it. On a timeout nothing is dropped and the body
                        // stays empty.
                        received.erase(received.begin(), it + 1);
                        return true;
                    }
                }
                return false;
            },
            20);
        EXPECT_TRUE(arrived) << name;
        return body;
    }
    // The bodies of the next `count` messages of that name, waited for.
    std::vector<std::string> AwaitAll(std::string_view name, std::size_t count) {
        // Kept outside the polled function, so matches add up from one poll to the next in order
        // of arrival. Unlike Await, other messages and matches beyond `count` stay in `received`.
        std::vector<std::string> bodies;
        const bool arrived = engine::loopback::WaitUntil(
            [&] {
                std::lock_guard lock(mutex);
                for (auto it = received.begin(); it != received.end();) {
                    if (it->first == name && bodies.size() < count) {
                        bodies.push_back(std::move(it->second));
                        // Erasing gives the iterator to the next element, so only the other branch
                        // steps forward.
                        it = received.erase(it);
                    } else {
                        ++it;
                    }
                }
                return bodies.size() == count;
            },
            30);
        EXPECT_TRUE(arrived) << bodies.size() << " of " << count << " " << name;
        return bodies;
    }

private:
    std::atomic<bool> connected = false;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> received;
    engine::Bytes pending;
    std::unique_ptr<engine::WebSocket> socket;
};

TEST_F(MultiplayerTest, FourPlayersAreMatchedIntoOneRoomThatSumsTheirReports) {
    std::vector<Device> devices;
    std::vector<std::string> tokens;
    std::vector<std::unique_ptr<Member>> matching;
    for (int i = 0; i < 4; ++i) {
        devices.push_back(client.SignUp());
        tokens.push_back(EntryToken(client, devices.back()));
        // The same token serves twice, here for matching and below for the room connection.
        matching.push_back(std::make_unique<Member>(*server, tokens.back(), server->Port()));
        matching.back()->Send(WebSocketAPI::matching);
    }
    std::vector<std::unique_ptr<Member>> room;
    for (int i = 0; i < 4; ++i) {
        const auto done = JsonConverter::FromJson<MatchingDoneReceiveProtocol>(
            matching[i]->Await("matching_done"));
        ASSERT_TRUE(done);
        EXPECT_EQ(done->ip, "127.0.0.1");
        EXPECT_EQ(done->matchingMemberList.size(), 4u);
        room.push_back(std::make_unique<Member>(*server, tokens[i], done->port));
        // Sent without waiting for answers: messages on one connection are handled in order, so
        // the entry comes before the request to start.
        room.back()->Send(WebSocketAPI::room_enter);
        room.back()->Send(WebSocketAPI::room_info);
        room.back()->Send(WebSocketAPI::puzzle_start_request);
    }
    // Each player now has a connection in the room, so closing the ones used for matching takes
    // nobody out of it.
    matching.clear();
    // A loop of its own, because "puzzle_start_ready" comes only once all four have asked to
    // start; waiting for it in the loop above would stall on the first member.
    for (auto& member : room) {
        EXPECT_NE(member->Await("room_info").find(R"("memberList":[{)"), std::string::npos);
        member->Await("puzzle_start_ready");
        member->Send(WebSocketAPI::puzzle_start_ready_ack);
    }
    // Split off for the same reason: the start waits for the last member's ready answer.
    for (auto& member : room) {
        member->Await("puzzle_start");
        // Takes the opening state, so the next "puzzle_info" each member reads is the answer to a
        // report.
        member->Await("puzzle_info");
    }
    room[0]->Send(
        WebSocketAPI::puzzle_data,
        R"({"score":300,"feverPoint":0,"bigFuboHit":0,"supportData":{"charaCardId":null,"size":0}})");
    // Makes sure the 300 is counted before the 45 is sent. The two go over different connections,
    // so otherwise the 45 could arrive first and the others would read 45, then 345.
    room[0]->Await("puzzle_info");
    room[3]->Send(
        WebSocketAPI::puzzle_data,
        R"({"score":45,"feverPoint":0,"bigFuboHit":0,"supportData":{"charaCardId":null,"size":0}})");
    EXPECT_NE(room[0]->Await("puzzle_info").find(R"("totalScore":345,)"), std::string::npos);
    // This member has read no state since the start, so it still has both waiting, while the first
    // member has already taken the 300.
    EXPECT_NE(room[2]->Await("puzzle_info").find(R"("totalScore":300,)"), std::string::npos);
    EXPECT_NE(room[2]->Await("puzzle_info").find(R"("totalScore":345,)"), std::string::npos);
}

// Sockets held open cannot take the server's connections from the other clients.
class MultiplayerLimitTest : public ::testing::Test {
protected:
    // The address's share is one above the player's, so each limit can be reached without passing
    // the other.
    static ConnectionLimits Limits() {
        ConnectionLimits limits;
        limits.socketsPerPlayer = 2;
        limits.socketsPerAddress = 3;
        return limits;
    }
    std::unique_ptr<Server> server = StartServer(Limits());
    RawClient client{*server};

    std::unique_ptr<Socket> Open(Device& device) {
        auto socket = std::make_unique<Socket>(*server, "/ws?t=" + EntryToken(client, device));
        // A refused socket counts as settled too; the tests check `connected` themselves.
        EXPECT_TRUE(socket->Settled());
        return socket;
    }
};

TEST_F(MultiplayerLimitTest, APlayersNewSocketClosesItsOldestBeyondItsShare) {
    Device device = client.SignUp();
    const auto first = Open(device);
    const auto second = Open(device);
    // One beyond the player's two, but only the third from this address, so the player's limit
    // alone acts.
    const auto third = Open(device);
    EXPECT_TRUE(third->connected);
    // The close reaches the client on its own time, maybe after the third socket has opened, so it
    // is waited for.
    EXPECT_TRUE(engine::loopback::WaitUntil([&] { return first->ended.load(); }));
    EXPECT_FALSE(second->ended);
}

TEST_F(MultiplayerLimitTest, AnAddressBeyondItsShareIsRefused) {
    Device one = client.SignUp();
    Device other = client.SignUp();
    const auto a = Open(one);
    const auto b = Open(one);
    const auto c = Open(other);
    ASSERT_TRUE(a->connected && b->connected && c->connected);
    // This would be only the second socket of this player, within its share, so the refusal comes
    // from the address's limit of three.
    const auto refused = Open(other);
    EXPECT_FALSE(refused->connected);
    EXPECT_EQ(refused->Failures(), std::vector{engine::WebSocketFailure::WebSocketHandshakeFailed});
}

TEST_F(MultiplayerLimitTest, ANewLoginClosesTheSocketsOfTheReplacedToken) {
    Device device = client.SignUp();
    Device other = client.SignUp();
    const auto mine = Open(device);
    const auto theirs = Open(other);
    ASSERT_TRUE(mine->connected && theirs->connected);
    // The reply does not matter here, only what the login does to the open sockets.
    client.Call(device, "user/login");
    EXPECT_TRUE(engine::loopback::WaitUntil([&] { return mine->ended.load(); }));
    EXPECT_FALSE(theirs->ended);
}

// A server on shortened limits, and a signed-in player's socket target.
struct ShortLimits {
    explicit ShortLimits(const ConnectionLimits& limits)
        : server(StartServer(limits)), client(*server), device(client.SignUp()) {}
    std::string Target() { return "/ws?t=" + EntryToken(client, device); }

    // Initialised in this order: the client needs the running server, and the sign-up needs the
    // client.
    std::unique_ptr<Server> server;
    RawClient client;
    Device device;
};

TEST(MultiplayerIdleTest, ASilentSocketIsClosedAndAPingingOneKept) {
    ConnectionLimits limits;
    limits.socketIdle = std::chrono::milliseconds(500);
    ShortLimits run(limits);
    const std::string target = run.Target();
    Socket silent(*run.server, target, 0);
    // Pings at half of 0.4 s, so about every 200 ms, well inside the server's 500 ms.
    Socket pinging(*run.server, target, 0.4);
    ASSERT_TRUE(silent.Settled() && pinging.Settled());
    ASSERT_TRUE(silent.connected && pinging.connected);
    EXPECT_TRUE(engine::loopback::WaitUntil([&] { return silent.ended.load(); }));
    // Looked at only after the silent one was closed, so the limit has had time to pass for this
    // one, opened right after it.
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
    // The four bytes of the length and two of the body: the server knows that more is due, and it
    // never comes.
    socket.socket->Send(engine::Bytes(frame.begin(), frame.begin() + 6));
    EXPECT_TRUE(engine::loopback::WaitUntil([&] { return socket.ended.load(); }));
}

// As many idle sockets of one player as the server has connections leave room for others.
TEST(MultiplayerLoadTest, OnePlayersIdleSocketsLeaveAFreshClientAnswered) {
    const auto server = StartServer();
    RawClient client(*server);
    Device device = client.SignUp();
    const std::string target = "/ws?t=" + EntryToken(client, device);
    std::vector<std::unique_ptr<Socket>> held;
    // Settled also accepts sockets that are refused or closed later, so the loop does not depend
    // on how many the server keeps open.
    for (int i = 0; i < 256; ++i) {
        held.push_back(std::make_unique<Socket>(*server, target));
        ASSERT_TRUE(held.back()->Settled());
    }
    RawClient fresh(*server);
    Device newcomer;
    // A device that has not signed up yet, on a client of its own, so an answer shows the server
    // still takes new work.
    const Reply reply = fresh.Send("user/first", fresh.Seal(newcomer.NextCommonJson(), "{}"), 1);
    EXPECT_EQ(reply.status, 200) << static_cast<int>(reply.failure);
}

// The room's total score in a puzzle_info body.
std::int64_t RoomTotalScoreIn(const std::string& body) {
    const std::string key = R"("totalScore":)";
    const std::size_t at = body.find(key);
    // stoll stops at the comma after the number. A missing total gives -1, which no expected state
    // equals, so it fails the comparison.
    return at == std::string::npos ? -1 : std::stoll(body.substr(at + key.size()));
}

// Four members who report at once, each from its own socket's thread: the room takes every
// report once and every member reads every state it sent, in order, however many the server
// queued into one message.
TEST_F(MultiplayerTest, ReportsSentAtOnceByEveryMemberReachEveryMemberInOrder) {
    constexpr int kMembers = 4;
    constexpr int kReports = 60;
    std::vector<std::string> tokens;
    std::vector<std::unique_ptr<Member>> room;
    for (int i = 0; i < kMembers; ++i) {
        Device device = client.SignUp();
        tokens.push_back(EntryToken(client, device));
        room.push_back(std::make_unique<Member>(*server, tokens.back(), server->Port()));
        room.back()->Send(WebSocketAPI::matching);
    }
    for (auto& member : room) {
        member->Await("matching_done");
        // Here the members enter the room over the connection they were matched on, without
        // opening a second one.
        member->Send(WebSocketAPI::room_enter);
        member->Send(WebSocketAPI::puzzle_start_request);
    }
    for (auto& member : room) {
        member->Await("puzzle_start_ready");
        member->Send(WebSocketAPI::puzzle_start_ready_ack);
    }
    for (auto& member : room) {
        member->Await("puzzle_start");
        EXPECT_EQ(RoomTotalScoreIn(member->Await("puzzle_info")), 0);
    }
    // Each report adds one point, so the room's total is also the number of reports counted so
    // far.
    const std::string report =
        R"({"score":1,"feverPoint":0,"bigFuboHit":0,"supportData":{"charaCardId":null,"size":0}})";
    std::vector<std::thread> senders;
    for (auto& member : room) {
        // The thread uses `member` and `report` by reference; both outlive it, as the threads are
        // joined before either goes.
        senders.emplace_back([&member, &report] {
            for (int r = 0; r < kReports; ++r) {
                member->Send(WebSocketAPI::puzzle_data, report);
            }
        });
    }
    for (auto& sender : senders) {
        sender.join();
    }
    // Members can be read one after another, since each keeps its own messages as they arrive.
    for (auto& member : room) {
        const std::vector<std::string> states =
            member->AwaitAll("puzzle_info", kMembers * kReports);
        ASSERT_EQ(states.size(), std::size_t{kMembers * kReports});
        for (std::size_t i = 0; i < states.size(); ++i) {
            // 4 x 60 reports give the totals 1 to 240, one per state. A lost, repeated or swapped
            // state breaks the run at its index.
            EXPECT_EQ(RoomTotalScoreIn(states[i]), static_cast<std::int64_t>(i + 1)) << i;
        }
    }
}

}  // namespace
}  // namespace localserver::testing
