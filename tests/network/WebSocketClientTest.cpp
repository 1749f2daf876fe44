/*
 * Runs a WebSocketClient over TLS against a loopback server and checks what it delivers, sends,
 * reports and retries. The socket works on a thread of its own in real time, so the tests start a
 * server, make a client and then wait through Pump, which steps frames with game time standing
 * still. Received values, opens, failures and dialogs gather in counters and lists that each
 * condition reads. Frame builds the expected bytes by hand from a name and a JSON text. The tests
 * at the end need neither server nor client: they check which hosts and ports get a URL with the
 * token.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Network/Http/IHttpPipelineHost.h"
#include "Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "Common/Network/WebSocket/Protocol/DropoutReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleStartReadyReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomInfoReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomInfoSendProtocol.h"
#include "Common/Network/WebSocket/WebSocketClient.h"
#include "Common/Network/WebSocket/WebSocketUrl.h"
#include "Common/Utility/CompressUtility.h"
#include "engine/testing/harness.h"
#include "tests/common/ServerLogCapture.h"
#include "tests/network/FakePipelineHost.h"
#include "tests/network/ReconnectCadence.h"
#include "tests/support/loopback_tls.h"
#include "tests/support/loopback_web_socket_server.h"
#include "tests/support/wait_until.h"

namespace Zavel::Common::Network::WebSocket {
namespace {

using engine::loopback::LoopbackWebSocketServer;
using engine::loopback::WebSocketServerMode;
using EState = WebSocketClient::EState;
using Internal::Analyzer::WebSocketDataAnalyzer;

constexpr char kQuery[] = "/ws?t=token-1";

// Lays out a 4-byte length, then gzip over a 4-byte name length, the name and the JSON. For
// "dropout" and {"userNo":1} the packed block holds 4 + 7 + 12 = 23 bytes. The name is plain text
// rather than a WebSocketAPI value, so a test can also send names the client does not know.
engine::Bytes Frame(std::string_view name, std::string_view json) {
    engine::Bytes inner(4);
    WebSocketDataAnalyzer::PutIntValueToBuffer(inner, 0, 4,
                                               static_cast<std::uint32_t>(name.size()));
    inner.insert(inner.end(), name.begin(), name.end());
    inner.insert(inner.end(), json.begin(), json.end());
    // The outer length counts the compressed bytes, so packing has to come before the length is
    // written.
    const engine::Bytes packed = Utility::CompressUtility::CompressGZip(inner);
    engine::Bytes frame(4);
    WebSocketDataAnalyzer::PutIntValueToBuffer(frame, 0, 4,
                                               static_cast<std::uint32_t>(packed.size()));
    frame.insert(frame.end(), packed.begin(), packed.end());
    return frame;
}

// A client against a loopback TLS server, on a headless runtime whose game
// time moves only when the test steps it.
class WebSocketClientTest : public ::testing::Test {
protected:
    // The fake becomes the current host before a test makes its client; the dialogs and title
    // loads that tests read from `host` arrive through it.
    WebSocketClientTest() { Http::IHttpPipelineHost::SetCurrent(host); }
    ~WebSocketClientTest() override {
        // Members would be destroyed only after this body, when the current host is already null.
        // Resetting the client by hand lets it end, and one more frame run, while the fake is
        // still in place.
        client.reset();
        harness.StepFrames(1, 0.0);
        Http::IHttpPipelineHost::SetCurrent(nullptr);
    }

    void StartServer(WebSocketServerMode mode) {
        // The server gets a pointer to the fixture's certificate, which is declared earlier and
        // therefore outlives it.
        server = std::make_unique<LoopbackWebSocketServer>(&certificate, mode);
    }
    void MakeClient(bool autoReconnect) {
        // StartServer has to run first, as the URL comes from the server. The client trusts the
        // file of the test authority that issued the server's certificate. Both callbacks capture
        // the fixture: one counts opens, the other keeps each fail event.
        client = std::make_unique<WebSocketClient>(
            server->Url(kQuery), [this] { ++connects; },
            [this](const EventParam::WebSocketCloseEventParam& e) { fails.push_back(e); },
            autoReconnect, engine::TlsTrust{caFile.Path()});
    }
    // Steps frames without moving game time until `condition` holds or a
    // bound of real time passes (the socket works on its own thread).
    // Each attempt that fails is reported once, as a close, on the main thread.
    int FailedAttempts() const {
        // The log is read from its start each time, so the count covers the whole test: 4 after
        // one failed round of connecting, 8 after two.
        int count = 0;
        for (const auto& line : harness.Logs()) {
            // Searching backwards from position 0 matches only at the start of the line, and the
            // bool adds 0 or 1.
            count += line.condition.rfind("WebSocket OnClose.", 0) == 0;
        }
        return count;
    }
    bool Pump(const std::function<bool()>& condition) {
        return engine::loopback::WaitUntil(
            [&] {
                // The frame comes before the check, so the condition sees what that very frame
                // delivered.
                harness.StepFrames(1, 0.0);
                return condition();
            },
            10.0);
    }
    void ConnectAndWait() {
        client->Connect();
        // A failed ASSERT returns from this helper only; the calling test records the failure and
        // goes on.
        ASSERT_TRUE(Pump([&] { return client->State() == EState::Connection; }));
    }

    // Destruction runs upwards from the last member, so the server, the trust file and the
    // certificate go before the harness, whose runtime they were used with.
    engine::testing::Harness harness;
    std::shared_ptr<TestSupport::FakePipelineHost> host =
        std::make_shared<TestSupport::FakePipelineHost>();
    engine::loopback::TestAuthority authority{"Zavel Test Authority"};
    engine::loopback::TestCertificate certificate = authority.IssueForLoopback();
    engine::loopback::TempFile caFile{authority.CertificatePem()};
    std::unique_ptr<LoopbackWebSocketServer> server;
    std::unique_ptr<WebSocketClient> client;
    // Opens over the whole test: 1 after the first connect, 2 once a lost link has come back.
    int connects = 0;
    std::vector<EventParam::WebSocketCloseEventParam> fails;
};

TEST_F(WebSocketClientTest, AFrameSentBeforeTheOpenGoesOutOnceOpenAndItsEchoIsDelivered) {
    StartServer(WebSocketServerMode::Echo);
    MakeClient(false);
    // The echo of an empty record holds no score, so only the number of entries tells anything
    // here.
    std::vector<std::int64_t> scores;
    client->SetReceiveAction<Protocol::RoomInfoReceiveProtocol>(
        WebSocketAPI::room_info,
        [&](const Protocol::RoomInfoReceiveProtocol& info) { scores.push_back(info.totalScore); });

    client->Connect();
    // No frame has been stepped since Connect and the link is not open yet, so the client has to
    // hold this frame instead of refusing or losing it.
    client->SendData(WebSocketAPI::room_info, Protocol::RoomInfoSendProtocol{});
    EXPECT_FALSE(client->IsConnected());
    ASSERT_TRUE(Pump([&] { return scores.size() == 1; }));
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(client->IsConnected());
    // An empty record goes out as the body "{}", and the bytes must match what MakeSendData gives
    // for it.
    EXPECT_EQ(server->Received().at(0),
              WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::room_info, "{}"));
    EXPECT_EQ(server->Accepted(), 1);
}

TEST_F(WebSocketClientTest, SplitAndJoinedFramesAreDeliveredInOrder) {
    StartServer(WebSocketServerMode::Echo);
    MakeClient(false);
    std::vector<std::int32_t> dropped;
    client->SetReceiveAction<Protocol::DropoutReceiveProtocol>(
        WebSocketAPI::dropout,
        [&](const Protocol::DropoutReceiveProtocol& d) { dropped.push_back(d.userNo); });
    ConnectAndWait();

    // Two frames in one message: the client has to go on reading after the first instead of taking
    // the message for a single frame.
    engine::Bytes two = Frame("dropout", R"({"userNo":1})");
    const engine::Bytes second = Frame("dropout", R"({"userNo":2})");
    two.insert(two.end(), second.begin(), second.end());
    server->Send(two);
    ASSERT_TRUE(Pump([&] { return dropped.size() == 2; }));

    const engine::Bytes third = Frame("dropout", R"({"userNo":3})");
    // The first cut leaves 3 of the 4 length bytes, so even the length is incomplete; the second
    // falls halfway through the frame, inside the gzip data.
    const std::size_t cut1 = 3, cut2 = third.size() / 2;
    server->Send(engine::Bytes(third.begin(), third.begin() + cut1));
    server->Send(engine::Bytes(third.begin() + cut1, third.begin() + cut2));
    // Whether or not the pieces have arrived after these frames, the third frame is incomplete, so
    // the count has to stay at 2.
    harness.StepFrames(3, 0.0);
    EXPECT_EQ(dropped.size(), 2u);
    server->Send(engine::Bytes(third.begin() + cut2, third.end()));
    ASSERT_TRUE(Pump([&] { return dropped.size() == 3; }));
    EXPECT_EQ(dropped, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(WebSocketClientTest, APartialFrameOfALostLinkNeverReachesTheNextOne) {
    StartServer(WebSocketServerMode::Echo);
    // With reconnecting on, the second link opens without another Connect from the test.
    MakeClient(true);
    std::vector<std::int32_t> dropped;
    client->SetReceiveAction<Protocol::DropoutReceiveProtocol>(
        WebSocketAPI::dropout,
        [&](const Protocol::DropoutReceiveProtocol& d) { dropped.push_back(d.userNo); });
    ConnectAndWait();

    // A whole frame and the head of the next in one message: once the first
    // is delivered, the head waits as the rest.
    engine::Bytes segment = Frame("dropout", R"({"userNo":0})");
    const engine::Bytes next = Frame("dropout", R"({"userNo":1})");
    // Six bytes are the whole length and the first 2 bytes of the gzip data, so the client knows
    // how much it still waits for.
    segment.insert(segment.end(), next.begin(), next.begin() + 6);
    server->Send(segment);
    // Delivery of the first frame shows that the message has been read, so the head is already
    // being held when the link drops.
    ASSERT_TRUE(Pump([&] { return !dropped.empty(); }));
    server->Drop();
    ASSERT_TRUE(Pump([&] { return connects == 2; }));
    // Were the 6 old bytes kept, the start of this frame would be taken for the rest of the old
    // one and number 2 would not arrive. Number 1 must not appear at all, as its frame was never
    // whole.
    server->Send(Frame("dropout", R"({"userNo":2})"));
    ASSERT_TRUE(Pump([&] { return dropped.size() == 2; }));
    EXPECT_EQ(dropped, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(client->State(), EState::Connection);
}

TEST_F(WebSocketClientTest, UnknownNamesAndUnfitBodiesAreSkippedAndTheLinkStays) {
    Zavel::TestSupport::ServerLogCapture serverLog;
    StartServer(WebSocketServerMode::Echo);
    MakeClient(false);
    std::vector<std::int32_t> dropped;
    int started = 0;
    client->SetReceiveAction<Protocol::DropoutReceiveProtocol>(
        WebSocketAPI::dropout,
        [&](const Protocol::DropoutReceiveProtocol& d) { dropped.push_back(d.userNo); });
    client->SetReceiveAction<Protocol::PuzzleStartReadyReceiveProtocol>(
        WebSocketAPI::puzzle_start,
        [&](const Protocol::PuzzleStartReadyReceiveProtocol&) { ++started; });
    ConnectAndWait();

    // Five frames in one message: a name in the wrong case, a name without a receive action, a
    // body of the wrong type, and two good ones. A skipped frame must not take those behind it
    // along.
    engine::Bytes segment;
    for (const auto& frame : {Frame("Dropout", "{}"), Frame("puzzle_fever", "{}"),
                              Frame("dropout", R"({"userNo":"x"})"), Frame("puzzle_start", "{}"),
                              Frame("dropout", R"({"userNo":5})")}) {
        segment.insert(segment.end(), frame.begin(), frame.end());
    }
    server->Send(segment);
    // Frames are handled in order, so once the last one's number is there the four before it are
    // done as well.
    ASSERT_TRUE(Pump([&] { return !dropped.empty(); }));
    EXPECT_EQ(dropped, std::vector<std::int32_t>{5});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(client->State(), EState::Connection);
    // The game's log is off: both reach the server's error log.
    ASSERT_EQ(serverLog.reports.size(), 2u);
    // Names are matched by case, so "Dropout" is unknown. The frame named "puzzle_fever" leaves no
    // report: the two expected here come from the first and the third frame.
    EXPECT_EQ(serverLog.reports[0].message,
              "登録されていないAPIを受信しました。[WebSocketAPIType: Dropout]");
    // Only the start of the text is compared; the rest is printed if the check fails.
    EXPECT_EQ(serverLog.reports[1].message.rfind(
                  "WebSocket message that does not fit its record. [apiType: dropout]", 0),
              0u)
        << serverLog.reports[1].message;
}

TEST_F(WebSocketClientTest, AnOversizedFrameDropsTheStreamAsAnError) {
    StartServer(WebSocketServerMode::Echo);
    MakeClient(true);
    std::vector<std::string> errors;
    client->SetErrorAction(
        [&](const EventParam::WebSocketErrorEventParam& e) { errors.push_back(e.message); });
    ConnectAndWait();

    // The length reads 2147483647 and no body follows, so the error has to come from the length
    // alone.
    server->Send({0x7F, 0xFF, 0xFF, 0xFF});
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    EXPECT_EQ(client->State(), EState::Disconnection);
    ASSERT_TRUE(Pump([&] { return !client->IsConnected(); }));
    // Game time moves here and reconnecting is on, yet the state stays: a stream dropped for an
    // error is not opened again, unlike a lost link.
    harness.StepFrames(5, 1.0);
    EXPECT_EQ(client->State(), EState::Disconnection);
}

TEST_F(WebSocketClientTest, RefusedCallsThrowTheirTexts) {
    StartServer(WebSocketServerMode::Echo);
    MakeClient(false);
    // Gives the text of what the call throws, or an empty string if it throws nothing, so a call
    // that is wrongly accepted fails the comparison.
    auto textOf = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(textOf([&] { client->Disconnect(); }),
              "ステータス異常です。[method: Disconnect][state: None]");
    EXPECT_EQ(textOf([&] {
                  client->SendData(WebSocketAPI::room_enter, Protocol::RoomInfoSendProtocol{});
              }),
              "ステータス異常です。[method: SendData][state: None]");
    // Registering a null action still takes the name, which is why the same call is refused the
    // second time.
    client->SetReceiveAction<Protocol::RoomInfoReceiveProtocol>(WebSocketAPI::room_info, nullptr);
    EXPECT_EQ(textOf([&] {
                  client->SetReceiveAction<Protocol::RoomInfoReceiveProtocol>(
                      WebSocketAPI::room_info, nullptr);
              }),
              "既に登録済みのAPIです。[apiType: room_info]");

    client->Connect();
    // No frame lies between the two calls, so the second one meets the state the first has just
    // set.
    EXPECT_EQ(textOf([&] { client->Connect(); }),
              "ステータス異常です。[method: Connect][state: FirstConnecting]");
    ASSERT_TRUE(Pump([&] { return client->State() == EState::Connection; }));
    EXPECT_EQ(textOf([&] { client->Connect(); }),
              "ステータス異常です。[method: Connect][state: Connection]");
    client->Disconnect();
    // The state turns to None within Disconnect itself, with no frame stepped, so the next
    // Disconnect is refused.
    EXPECT_EQ(client->State(), EState::None);
    EXPECT_EQ(textOf([&] { client->Disconnect(); }),
              "ステータス異常です。[method: Disconnect][state: None]");
}

TEST_F(WebSocketClientTest, AFirstConnectThatKeepsFailingGivesUpAfterThreeReconnects) {
    StartServer(WebSocketServerMode::RefuseUpgrade);
    // Reconnecting is off here, which governs lost links; a first connect makes its further
    // attempts all the same.
    MakeClient(false);
    client->Connect();
    ASSERT_TRUE(Pump([&] { return !fails.empty(); }));
    EXPECT_EQ(client->State(), EState::Disconnection);
    // One first attempt and three reconnects make 4.
    EXPECT_EQ(FailedAttempts(), 4);
    // More frames must bring no second fail event: giving up is reported once for the whole round,
    // not once per attempt.
    harness.StepFrames(5, 0.0);
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0].closeCode, 1);

    // From Disconnection a Connect reopens on the same scene object.
    client->Connect();
    EXPECT_EQ(client->State(), EState::FirstConnecting);
    ASSERT_TRUE(Pump([&] { return fails.size() == 2; }));
    // The new Connect starts its count afresh, so it gets 4 attempts of its own: 4 + 4 = 8.
    EXPECT_EQ(FailedAttempts(), 8);
}

TEST_F(WebSocketClientTest, WithoutAFailActionTheRetryDialogReconnects) {
    StartServer(WebSocketServerMode::RefuseUpgrade);
    // Neither a connect nor a fail action is given, so giving up has to show as a dialog of the
    // host.
    client = std::make_unique<WebSocketClient>(server->Url(kQuery), nullptr, nullptr, false,
                                               engine::TlsTrust{caFile.Path()});
    client->Connect();
    ASSERT_TRUE(Pump([&] { return !host->dialogs.empty(); }));
    EXPECT_EQ(host->dialogs.back().text, "通信エラー\nリトライしますか？");
    EXPECT_EQ(FailedAttempts(), 4);

    // The answered dialog has to leave the list, as the next wait takes any entry for a new
    // dialog.
    host->PressYes();
    EXPECT_EQ(client->State(), EState::FirstConnecting);
    // The retry itself already counts as the first reconnect, so this round has three attempts
    // where a fresh Connect has four.
    EXPECT_EQ(client->ReconnectCount(), 1);
    // One attempt now and two more: the count went on from 1.
    ASSERT_TRUE(Pump([&] { return !host->dialogs.empty(); }));
    // 4 attempts of the first round and 3 of the retry.
    EXPECT_EQ(FailedAttempts(), 7);

    // Declining replaces the question by a single notice, and only its confirmation loads the
    // title.
    host->PressNo();
    ASSERT_EQ(host->dialogs.size(), 1u);
    EXPECT_EQ(host->dialogs.back().text, "タイトルに戻ります");
    host->PressYes();
    EXPECT_EQ(host->titleLoads, 1);
}

TEST_F(WebSocketClientTest, ALostLinkReconnectsThreeAtOnceThenPausesUntilTheTimeout) {
    StartServer(WebSocketServerMode::Echo);
    MakeClient(true);
    int timeouts = 0;
    std::vector<std::uint16_t> losses;
    client->SetRetryTimeoutAction([&] { ++timeouts; }, 2.0f);
    client->SetDisconnectAction(
        [&](const EventParam::WebSocketCloseEventParam& e) { losses.push_back(e.closeCode); });
    ConnectAndWait();

    // The server goes and stays gone: every reconnect is refused.
    server.reset();
    // The refusals arrive in real time while pauses and the timeout run in game time, so the
    // helper gets both the harness to move time and Pump to wait without moving it.
    TestSupport::ExpectReconnectCadenceUntilTimeout(
        harness, *client, [this](const std::function<bool()>& c) { return Pump(c); }, timeouts);
    // No reconnect succeeds, so the opens stay at 1, and the disconnect action runs once for the
    // loss rather than for each failed attempt.
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(losses.size(), 1u);
}

TEST_F(WebSocketClientTest, FramesQueuedBeforeADisconnectGoOutAfterTheNextConnect) {
    StartServer(WebSocketServerMode::Echo);
    MakeClient(false);
    ConnectAndWait();
    client->Disconnect();
    // The state is None as soon as Disconnect returns, but the link may take longer to close, so
    // the test waits for that before connecting again.
    ASSERT_TRUE(Pump([&] { return !client->IsConnected(); }));
    client->Connect();
    // The frame is handed over before the second link is open and has to go out on that link once
    // it is.
    client->SendData(WebSocketAPI::room_info, Protocol::RoomInfoSendProtocol{});
    ASSERT_TRUE(Pump([&] { return server->Received().size() == 1; }));
    EXPECT_EQ(client->State(), EState::Connection);
}

// Reports of every length, one after another and in a burst: each frame is written over the
// room of one sent before (a shorter over a longer, a longer over a shorter), and the server
// must read exactly the frame built afresh from the report's text.
TEST_F(WebSocketClientTest, ReportsWrittenOverTheRoomOfSentFramesGoOutByteForByte) {
    StartServer(WebSocketServerMode::Echo);
    MakeClient(false);
    ConnectAndWait();
    Protocol::PuzzleDataSendProtocol plain;
    plain.score = 1;
    Protocol::PuzzleDataSendProtocol support;
    // Above 4294967295, so the score has to be written with 64 bits.
    support.score = 123456789012;
    support.feverPoint = 250;
    // The length makes this the longest text of the three, and the quote at its end must come out
    // escaped.
    support.supportData.charaCardId = std::string(300, 'c') + "\"";
    support.supportData.size = 12;
    Protocol::PuzzleDataSendProtocol hit;
    hit.bigFuboHit = 1;
    // No report sets this field, yet it is written with its default, and always last.
    const std::string tail = R"("bigFuboBurst":0})";
    const std::vector<std::pair<Protocol::PuzzleDataSendProtocol, std::string>> reports = {
        {plain,
         R"({"score":1,"feverPoint":0,"bigFuboHit":0,"supportData":{"charaCardId":"","size":0},)" +
             tail},
        {support, R"({"score":123456789012,"feverPoint":250,"bigFuboHit":0,"supportData":)"
                  R"({"charaCardId":")" +
                      std::string(300, 'c') + R"(\"","size":12},)" + tail},
        {hit,
         R"({"score":0,"feverPoint":0,"bigFuboHit":1,"supportData":{"charaCardId":"","size":0},)" +
             tail},
    };
    std::vector<engine::Bytes> expected;
    // Each send waits until the server has it, so a later frame can take the room of one already
    // sent. Over two rounds the order plain, support, hit, plain gives both a longer frame after a
    // shorter one and the reverse.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [report, json] : reports) {
            client->SendData(WebSocketAPI::puzzle_data, report);
            // Comparing compressed bytes works because CompressGZip gives the same output for the
            // same input.
            expected.push_back(Frame("puzzle_data", json));
            ASSERT_TRUE(Pump([&] { return server->Received().size() == expected.size(); }));
        }
    }
    // Now three sends follow each other with no frame stepped between them, so none may overwrite
    // another that still waits. The total comes to 6 + 3 = 9.
    for (const auto& [report, json] : reports) {
        client->SendData(WebSocketAPI::puzzle_data, report);
        expected.push_back(Frame("puzzle_data", json));
    }
    ASSERT_TRUE(Pump([&] { return server->Received().size() == expected.size(); }));
    const auto received = server->Received();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(received[i], expected[i]) << "frame " << i;
    }
}

// One host and port as a server might name them. An empty `url` means that no URL may be made; the
// 64-bit port leaves room for values beyond 65535.
struct RoomUrlCase {
    const char* name;
    std::string ip;
    std::int64_t port;
    std::optional<std::string> url;
};
// GoogleTest finds this by the argument's namespace and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const RoomUrlCase& c, std::ostream* os) {
    *os << c.name;
}
class RoomUrlTest : public ::testing::TestWithParam<RoomUrlCase> {};

TEST_P(RoomUrlTest, OnlyHostsOfTheSettingsGetTheToken) {
    // The token holds characters with a meaning in URLs, so each must be percent-encoded: "a b/c"
    // becomes "a%20b%2Fc".
    const MultiServerSettings settings{"match.example", 8443, {"room.example", "::1"}};
    EXPECT_EQ(WebSocketUrl::Room(settings, GetParam().ip, GetParam().port, "a b/c?&=%"),
              GetParam().url);
}

// A host has to equal an allowed one as a whole, ignoring case, though the URL keeps the case it
// was given; an IPv6 address gets brackets. Ports 1 and 65535 pass as the ends of the range, 0 and
// 65536 fall just outside it.
const RoomUrlCase roomUrlCases[] = {
    {"AllowedHost", "room.example", 9443, "wss://room.example:9443/ws?t=a%20b%2Fc%3F%26%3D%25"},
    {"HostCaseIgnored", "ROOM.example", 1, "wss://ROOM.example:1/ws?t=a%20b%2Fc%3F%26%3D%25"},
    {"Ipv6Literal", "::1", 65535, "wss://[::1]:65535/ws?t=a%20b%2Fc%3F%26%3D%25"},
    {"OtherHost", "evil.example", 9443, std::nullopt},
    {"HostWithPath", "room.example/ws?t=", 9443, std::nullopt},
    {"SuffixOfAllowedHost", "xroom.example", 9443, std::nullopt},
    {"MatchingHostIsNoRoomHost", "match.example", 9443, std::nullopt},
    {"PortZero", "room.example", 0, std::nullopt},
    {"PortBeyond16Bits", "room.example", 65536, std::nullopt},
    {"Empty", "", 9443, std::nullopt},
};
// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomUrlTest, ::testing::ValuesIn(roomUrlCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatchingUrl, UsesTheSettingsHostAndPort) {
    // The list of room hosts is empty, which does not matter here: the matching URL takes the
    // settings' own host and port.
    EXPECT_EQ(WebSocketUrl::Matching({"match.example", 8443, {}}, "tok"),
              "wss://match.example:8443/ws?t=tok");
}

}  // namespace
}  // namespace Zavel::Common::Network::WebSocket
