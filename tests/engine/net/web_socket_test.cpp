/*
 * Runs WebSocket against loopback servers, over TLS and plain TCP, and checks the events it
 * reports and the bytes the server received. A typical test starts a server in some mode, opens a
 * socket whose callbacks feed a SocketRecorder, waits for an event and only then inspects the
 * result, because events arrive on another thread. Recorders are declared before their sockets so
 * that they are destroyed after them. An ended connection must report its end once, as either a
 * close or a failure.
 */
#include "engine/net/web_socket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>

#include "tests/engine/net/socket_recorder.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/loopback_tls.h"
#include "tests/support/loopback_web_socket_server.h"
#include "tests/support/wait_until.h"

namespace engine {
namespace {

using loopback::LoopbackWebSocketServer;
using loopback::SocketEventKind;
using loopback::SocketRecorder;
using loopback::TempFile;
using loopback::TestAuthority;
using loopback::TestCertificate;
using loopback::WebSocketServerMode;

// The token is a marker: the test of failed openings checks that it does not turn up in an error
// message.
constexpr char kQuery[] = "/ws?t=secret-token";

// The term i * 7 alone repeats every 256 bytes, so i >> 8 shifts each further block by one and a
// lost or swapped block shows up. With seed 1, index 0 gives 1, index 1 gives 8, and index 256
// gives 1794, which is 2 as a byte.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed = 1) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + (i >> 8));
    }
    return bytes;
}

// Refused calls are recorded as Failed too, so this counts connection ends only in tests where no
// call is refused.
std::size_t Endings(const SocketRecorder& recorder) {
    return recorder.Of(SocketEventKind::Closed).size() +
           recorder.Of(SocketEventKind::Failed).size();
}

class WebSocketTest : public ::testing::Test {
protected:
    WebSocketSettings Trusting() const {
        WebSocketSettings settings;
        // This file is what makes the fixture's own authority acceptable; the case that clears the
        // path expects the TLS handshake to fail.
        settings.trust.caFile = caFile.Path();
        settings.connectTimeoutSeconds = 5.0;
        settings.idleTimeoutSeconds = 0.0;
        return settings;
    }

    // Returns as soon as Connect has been called, without waiting for the outcome. The caller
    // learns of success or failure through the recorder.
    std::unique_ptr<WebSocket> Open(const std::string& url, SocketRecorder& recorder,
                                    const WebSocketSettings& settings) {
        auto socket = std::make_unique<WebSocket>(url, settings, recorder.Callbacks());
        socket->Connect();
        return socket;
    }

    // The order of these members matters: the certificate and the CA file are both made from the
    // authority, so it has to be initialised first.
    TestAuthority authority{"Zavel Test Authority"};
    TestCertificate certificate = authority.IssueForLoopback();
    TempFile caFile{authority.CertificatePem()};
};

TEST_F(WebSocketTest, EchoesBinaryMessagesOverTlsInBufferSizedPieces) {
    LoopbackWebSocketServer server(&certificate, WebSocketServerMode::Echo);
    SocketRecorder recorder;
    auto socket = Open(server.Url(kQuery), recorder, Trusting());
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected));
    EXPECT_TRUE(socket->IsConnected());

    // The sizes straddle the 102'400-byte limit on a piece: a message of exactly that size fits in
    // one, while one byte more must arrive in at least two.
    const std::size_t sizes[] = {1, 100, 102'400, 102'401, 250'000};
    std::size_t batches = 0;
    for (const std::size_t size : sizes) {
        const auto payload = Pattern(size, static_cast<std::uint8_t>(size));
        socket->Send(payload);
        // Each echo arrives as one Messages event however many segments it has, so after the n-th
        // send n events are awaited and the last is the newest echo.
        ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Messages, ++batches)) << size;
        // Of returns a temporary, so the segments are copied here; a reference into it would
        // dangle.
        const auto batch = recorder.Of(SocketEventKind::Messages).back().segments;
        std::vector<std::uint8_t> joined;
        for (const auto& segment : batch) {
            EXPECT_FALSE(segment.empty()) << size;
            EXPECT_LE(segment.size(), 102'400u) << size;
            joined.insert(joined.end(), segment.begin(), segment.end());
        }
        EXPECT_EQ(joined, payload) << size;
        if (size > 102'400) {
            EXPECT_GT(batch.size(), 1u) << size;
        }
    }
    for (const auto& event : recorder.Events()) {
        // Callbacks must come from a thread other than the one that uses the socket, which is why
        // the recorder locks.
        EXPECT_NE(event.thread, std::this_thread::get_id());
    }
    EXPECT_EQ(server.Received().size(), std::size(sizes));
}

TEST_F(WebSocketTest, EchoesOverPlainWs) {
    LoopbackWebSocketServer server(nullptr, WebSocketServerMode::Echo);
    SocketRecorder recorder;
    auto socket = Open(server.Url(kQuery), recorder, Trusting());
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected));
    socket->Send(Pattern(10));
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Messages));
    EXPECT_EQ(recorder.Bytes(), Pattern(10));
}

TEST_F(WebSocketTest, HandsOverAFrameSplitAcrossMessagesInOrder) {
    LoopbackWebSocketServer server(&certificate, WebSocketServerMode::Echo);
    SocketRecorder recorder;
    auto socket = Open(server.Url(kQuery), recorder, Trusting());
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected));

    // A length prefix and its block, cut at awkward places: inside the prefix
    // and inside the block.
    const auto frame = Pattern(300);
    const std::vector<std::vector<std::uint8_t>> parts = {
        {frame.begin(), frame.begin() + 3},
        {frame.begin() + 3, frame.begin() + 150},
        {frame.begin() + 150, frame.end()},
    };
    // The parts hold 3, 147 and 150 bytes. Each must come out as its own event with a single
    // segment, neither joined nor reordered, so putting a frame back together is left to the
    // receiver of the events.
    for (const auto& part : parts) {
        server.Send(part);
    }
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Messages, 3));
    const auto batches = recorder.Of(SocketEventKind::Messages);
    ASSERT_EQ(batches.size(), 3u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        ASSERT_EQ(batches[i].segments.size(), 1u);
        EXPECT_EQ(batches[i].segments[0], parts[i]);
    }
    EXPECT_EQ(recorder.Bytes(), frame);
}

TEST_F(WebSocketTest, ReportsEachCloseReasonOnce) {
    struct Case {
        WebSocketCloseReason reason;
        // The numeric value is checked as well as the name, so reordering the enum fails this
        // test.
        std::uint16_t number;
        WebSocketServerMode mode;
        std::function<void(WebSocket&, LoopbackWebSocketServer&)> close;
    };
    const Case cases[] = {
        {WebSocketCloseReason::Forced, 0, WebSocketServerMode::Echo,
         [](WebSocket& socket, LoopbackWebSocketServer&) { socket.Close(); }},
        {WebSocketCloseReason::Graceful, 1, WebSocketServerMode::Echo,
         [](WebSocket& socket, LoopbackWebSocketServer&) { socket.CloseGracefully(); }},
        {WebSocketCloseReason::Server, 2, WebSocketServerMode::Echo,
         [](WebSocket&, LoopbackWebSocketServer& server) { server.Close(1000); }},
        // The silent server never answers the keep-alive ping.
        {WebSocketCloseReason::Timeout, 3, WebSocketServerMode::Silent,
         [](WebSocket&, LoopbackWebSocketServer&) {}},
    };
    for (const Case& c : cases) {
        const char* name = WebSocketCloseReasonName(c.reason);
        LoopbackWebSocketServer server(&certificate, c.mode);
        SocketRecorder recorder;
        WebSocketSettings settings = Trusting();
        // The short timeout applies to all the cases, but only the silent server lets it run out;
        // with the echo server the connection has to end for the reason under test.
        settings.idleTimeoutSeconds = 0.2;
        auto socket = Open(server.Url(kQuery), recorder, settings);
        ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected)) << name;
        c.close(*socket, server);
        ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Closed)) << name;
        const auto closed = recorder.Of(SocketEventKind::Closed);
        EXPECT_EQ(closed[0].reason, c.reason) << name;
        EXPECT_EQ(static_cast<std::uint16_t>(closed[0].reason), c.number) << name;
        EXPECT_FALSE(socket->IsConnected()) << name;
        // Destroying the socket before counting also catches a second ending reported by the
        // destructor.
        socket.reset();
        EXPECT_EQ(Endings(recorder), 1u) << name;
    }
}

TEST_F(WebSocketTest, ReconnectMakesANewConnectionAndSilencesTheOldOne) {
    LoopbackWebSocketServer server(&certificate, WebSocketServerMode::Echo);
    SocketRecorder recorder;
    auto socket = Open(server.Url(kQuery), recorder, Trusting());
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected));

    // Reconnect runs on the old socket and returns a new one; the assignment then destroys the old
    // one. The new socket reports to the same recorder, so its connection is the second Connected
    // event.
    socket = socket->Reconnect();
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected, 2));
    // The server counts a connection once its handshake answer is out, which the client
    // may see first.
    EXPECT_TRUE(loopback::WaitUntil([&] { return server.Accepted() == 2; }));
    EXPECT_EQ(Endings(recorder), 0u);  // the old connection's close is never reported

    socket->Send(Pattern(5));
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Messages));
    EXPECT_EQ(recorder.Bytes(), Pattern(5));
}

TEST_F(WebSocketTest, ReconnectsAfterTheServerClosed) {
    LoopbackWebSocketServer server(&certificate, WebSocketServerMode::Echo);
    SocketRecorder recorder;
    auto socket = Open(server.Url(kQuery), recorder, Trusting());
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected));
    server.Close(4000);
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Closed));

    // The old socket is already closed here, yet it must still hold what is needed to open a new
    // connection.
    socket = socket->Reconnect();
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected, 2));
    EXPECT_TRUE(socket->IsConnected());
    socket->Send(Pattern(7));
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Messages));
    EXPECT_EQ(recorder.Bytes(), Pattern(7));
}

TEST_F(WebSocketTest, NamesEachWayOpeningCanFail) {
    TestAuthority stranger("Unknown Authority");
    const TestCertificate untrusted = stranger.IssueForLoopback();
    const TestCertificate otherHost = authority.Issue({{"other.example"}, {"10.0.0.1"}});
    const TestCertificate expired = authority.Issue({{"localhost"}, {"127.0.0.1"}, -10, -1});
    const loopback::RefusingLoopbackPort refusing;
    const std::string closedPort = std::to_string(refusing.Port());

    // A row with a certificate gets a server in the given mode and ignores url; a row without one
    // starts no server and connects to url. The certificates are held by pointer, so they must
    // outlive the table.
    struct Case {
        const char* name;
        WebSocketFailure failure;
        const TestCertificate* certificate;  // of the server, when there is one
        WebSocketServerMode mode;
        std::string url;  // when there is no server
        std::function<void(WebSocketSettings&)> adjust;
    };
    const auto none = [](WebSocketSettings&) {};
    // Each row spoils one thing in a setup that otherwise works. A certificate that is rejected
    // counts as a failed handshake, whereas a CA file that is missing counts as TlsError.
    const Case cases[] = {
        {"closed port", WebSocketFailure::ConnectionFailed, nullptr, WebSocketServerMode::Echo,
         "wss://127.0.0.1:" + closedPort + kQuery, none},
        {"unknown host", WebSocketFailure::HostNameNotResolved, nullptr, WebSocketServerMode::Echo,
         std::string("wss://nothing.invalid") + kQuery,
         [](WebSocketSettings& s) { s.connectTimeoutSeconds = 2.0; }},
        {"untrusted certificate", WebSocketFailure::TlsHandshakeFailed, &untrusted,
         WebSocketServerMode::Echo, "", none},
        {"certificate for another host", WebSocketFailure::TlsHandshakeFailed, &otherHost,
         WebSocketServerMode::Echo, "", none},
        {"expired certificate", WebSocketFailure::TlsHandshakeFailed, &expired,
         WebSocketServerMode::Echo, "", none},
        {"system store only", WebSocketFailure::TlsHandshakeFailed, &certificate,
         WebSocketServerMode::Echo, "", [](WebSocketSettings& s) { s.trust.caFile.clear(); }},
        {"server silent during the TLS handshake", WebSocketFailure::TlsHandshakeFailed,
         &certificate, WebSocketServerMode::MuteTcp, "",
         [](WebSocketSettings& s) { s.connectTimeoutSeconds = 0.2; }},
        {"upgrade refused", WebSocketFailure::WebSocketHandshakeFailed, &certificate,
         WebSocketServerMode::RefuseUpgrade, "", none},
        {"wrong accept key", WebSocketFailure::HandshakeKeyMismatch, &certificate,
         WebSocketServerMode::WrongAcceptKey, "", none},
        {"named CA file missing", WebSocketFailure::TlsError, &certificate,
         WebSocketServerMode::Echo, "",
         [](WebSocketSettings& s) { s.trust.caFile = "/nonexistent/zavel-ca.pem"; }},
        {"not a WebSocket URL", WebSocketFailure::UnspecifiedError, nullptr,
         WebSocketServerMode::Echo, std::string("https://127.0.0.1") + kQuery, none},
    };
    for (const Case& c : cases) {
        // The optional lets the rows without a certificate run with no server at all.
        std::optional<LoopbackWebSocketServer> server;
        if (c.certificate != nullptr) {
            server.emplace(c.certificate, c.mode);
        }
        WebSocketSettings settings = Trusting();
        // The change has to be made before Open, which passes the settings to the socket's
        // constructor.
        c.adjust(settings);
        SocketRecorder recorder;
        auto socket = Open(server ? server->Url(kQuery) : c.url, recorder, settings);
        ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Failed)) << c.name;
        const WebSocketError error = recorder.Of(SocketEventKind::Failed)[0].error;
        EXPECT_EQ(error.failure, c.failure)
            << c.name << ": " << WebSocketFailureName(error.failure) << " " << error.message;
        EXPECT_NE(error.message, "") << c.name;
        // An error message must not repeat the query of the URL, since a token can travel there.
        EXPECT_EQ(error.message.find("secret-token"), std::string::npos) << c.name;
        EXPECT_TRUE(recorder.Of(SocketEventKind::Connected).empty()) << c.name;
        EXPECT_FALSE(socket->IsConnected()) << c.name;
        socket.reset();
        EXPECT_EQ(Endings(recorder), 1u) << c.name;
    }
}

TEST_F(WebSocketTest, EndsALiveLinkThatBreaksWithTheRightKind) {
    struct Case {
        const char* name;
        WebSocketFailure failure;
        std::function<void(LoopbackWebSocketServer&)> breakIt;
    };
    const Case cases[] = {
        // A final frame with the reserved opcode 3.
        {"broken frame", WebSocketFailure::ReceiveFailed,
         [](LoopbackWebSocketServer& s) {
             s.WriteRaw({0x83, 0x00});
         }},
        {"masked frame from the server", WebSocketFailure::ReceiveFailed,
         [](LoopbackWebSocketServer& s) {
             // In the WebSocket protocol only the client masks its frames, so a client has to fail
             // the connection on a masked one from the server.
             s.WriteRaw({0x82, 0x81, 1, 2, 3, 4, 5});
         }},
        {"reset without a close frame", WebSocketFailure::ReceiveFailed,
         [](LoopbackWebSocketServer& s) { s.Drop(); }},
        {"message beyond the size cap", WebSocketFailure::ReceiveFailed,
         [](LoopbackWebSocketServer& s) { s.Send(Pattern(5000)); }},
        {"garbage under TLS", WebSocketFailure::TlsError,
         [](LoopbackWebSocketServer& s) {
             // These bytes bypass the server's TLS layer, so the client's TLS rejects them before
             // any frame is parsed. That is why TlsError is expected here and ReceiveFailed in the
             // other rows.
             s.WriteRawTcp({0x17, 0x03, 0x03, 0x00, 0x05, 1, 2, 3, 4, 5});
         }},
    };
    for (const Case& c : cases) {
        LoopbackWebSocketServer server(&certificate, WebSocketServerMode::Echo);
        SocketRecorder recorder;
        WebSocketSettings settings = Trusting();
        // The cap of 1000 bytes is there for the row that sends 5000; the other rows break the
        // link in their own way first.
        settings.maxMessageBytes = 1000;
        auto socket = Open(server.Url(kQuery), recorder, settings);
        ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected)) << c.name;
        c.breakIt(server);
        ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Failed)) << c.name;
        const WebSocketError error = recorder.Of(SocketEventKind::Failed)[0].error;
        EXPECT_EQ(error.failure, c.failure)
            << c.name << ": " << WebSocketFailureName(error.failure) << " " << error.message;
        EXPECT_FALSE(socket->IsConnected()) << c.name;
        // Nothing of the broken input may be handed over, not even the first part of the message
        // that is too large.
        EXPECT_TRUE(recorder.Of(SocketEventKind::Messages).empty()) << c.name;
        socket.reset();
        EXPECT_EQ(Endings(recorder), 1u) << c.name;
    }
}

TEST_F(WebSocketTest, RefusesOperationsOutOfTurnWithoutHarm) {
    LoopbackWebSocketServer server(&certificate, WebSocketServerMode::Echo);
    SocketRecorder recorder;
    // Built directly and not through Open, because the first calls must be made before Connect.
    WebSocket socket(server.Url(kQuery), Trusting(), recorder.Callbacks());

    // The calls cover three stages. Before connecting, Send and Ping are refused with their own
    // failures; the first Connect is accepted and the second gives AlreadyConnecting; after the
    // close, Send, Ping and Connect all give AlreadyDisconnected. That makes the six failures
    // awaited below.
    socket.Send(Pattern(3));
    socket.Ping();
    socket.Connect();
    socket.Connect();
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected));
    socket.Close();
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Closed));
    socket.Send(Pattern(3));
    socket.Ping();
    socket.Connect();
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Failed, 6));

    const WebSocketFailure expected[] = {
        WebSocketFailure::SendFailed,          WebSocketFailure::PingFailed,
        WebSocketFailure::AlreadyConnecting,   WebSocketFailure::AlreadyDisconnected,
        WebSocketFailure::AlreadyDisconnected, WebSocketFailure::AlreadyDisconnected,
    };
    const auto failed = recorder.Of(SocketEventKind::Failed);
    // ASSERT is needed because the loop indexes expected by the position in failed; an extra event
    // would read past its end.
    ASSERT_EQ(failed.size(), std::size(expected));
    for (std::size_t i = 0; i < failed.size(); ++i) {
        EXPECT_EQ(failed[i].error.failure, expected[i]) << i << ": " << failed[i].error.message;
    }
    // A refused call is reported as Failed but does not end the connection, so there is still
    // exactly one close.
    EXPECT_EQ(recorder.Of(SocketEventKind::Closed).size(), 1u);
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(WebSocketTest, PingsBothWays) {
    LoopbackWebSocketServer server(&certificate, WebSocketServerMode::Echo);
    SocketRecorder recorder;
    auto socket = Open(server.Url(kQuery), recorder, Trusting());
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected));
    socket->Ping();
    EXPECT_TRUE(loopback::WaitUntil([&] { return server.PingsReceived() == 1; }));
    server.Ping();
    EXPECT_TRUE(recorder.WaitFor(SocketEventKind::Ping));
    EXPECT_EQ(Endings(recorder), 0u);
}

TEST_F(WebSocketTest, AForcedCloseStopsAnAttemptInProgress) {
    // This server leaves the TLS handshake unanswered, so the attempt is still under way when
    // Close is called and no Connected event is awaited.
    LoopbackWebSocketServer server(&certificate, WebSocketServerMode::MuteTcp);
    SocketRecorder recorder;
    auto socket = Open(server.Url(kQuery), recorder, Trusting());
    socket->Close();
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Closed));
    EXPECT_EQ(recorder.Of(SocketEventKind::Closed)[0].reason, WebSocketCloseReason::Forced);
    EXPECT_EQ(Endings(recorder), 1u);
}

TEST_F(WebSocketTest, SendsQueuedMessagesBeforeAGracefulClose) {
    LoopbackWebSocketServer server(&certificate, WebSocketServerMode::Echo);
    SocketRecorder recorder;
    auto socket = Open(server.Url(kQuery), recorder, Trusting());
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected));
    for (std::uint8_t i = 0; i < 5; ++i) {
        // The loop counter is the seed, so the five messages differ and the comparison below also
        // proves their order.
        socket->Send(Pattern(1000, i));
    }
    socket->CloseGracefully();
    socket->Send(Pattern(3));  // refused: the close has begun
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Closed));
    EXPECT_EQ(recorder.Of(SocketEventKind::Closed)[0].reason, WebSocketCloseReason::Graceful);
    // The client's Closed event says nothing about how far the server has got in recording
    // messages, so the server is waited for separately.
    ASSERT_TRUE(loopback::WaitUntil([&] { return server.Received().size() == 5; }));
    for (std::uint8_t i = 0; i < 5; ++i) {
        EXPECT_EQ(server.Received()[i], Pattern(1000, i));
    }
    ASSERT_EQ(recorder.Of(SocketEventKind::Failed).size(), 1u);
    EXPECT_EQ(recorder.Of(SocketEventKind::Failed)[0].error.failure, WebSocketFailure::SendFailed);
}

// A written message's buffer comes back, emptied, for the next message, with its own storage;
// a large one's room is not kept. Messages go out one after another, so once the small one
// that follows the large one is back, the large one has been written too.
TEST_F(WebSocketTest, AWrittenMessagesBufferComesBackForTheNext) {
    LoopbackWebSocketServer server(&certificate, WebSocketServerMode::Echo);
    SocketRecorder recorder;
    auto socket = Open(server.Url(kQuery), recorder, Trusting());
    ASSERT_TRUE(recorder.WaitFor(SocketEventKind::Connected));
    // A capacity of zero is how TakeSpentBuffer shows that it has no buffer to give.
    EXPECT_EQ(socket->TakeSpentBuffer().capacity(), 0u) << "nothing sent yet";

    std::vector<std::uint8_t> spent;
    // Sends the payload and waits until some buffer is returned, leaving it in spent. Moving a
    // vector keeps its storage, so equal addresses prove that the very same allocation came back
    // and not a copy or another message's buffer.
    const auto comesBack = [&](std::vector<std::uint8_t> payload) {
        const std::uint8_t* storage = payload.data();
        socket->Send(std::move(payload));
        EXPECT_TRUE(loopback::WaitUntil(
            [&] { return (spent = socket->TakeSpentBuffer()).capacity() > 0; }, 10.0));
        return spent.data() == storage;
    };
    EXPECT_TRUE(comesBack(Pattern(500)));
    EXPECT_TRUE(spent.empty());
    // The 400 bytes fit into the room left from the 500-byte message, so the insert does not
    // reallocate and the same storage makes a second trip.
    spent.insert(spent.end(), 400, 7);
    EXPECT_TRUE(comesBack(std::move(spent)));

    socket->Send(Pattern(200'000));
    // The comparison of addresses matters here: if the large buffer had been returned first, the
    // helper would give false.
    EXPECT_TRUE(comesBack(Pattern(20)));
    EXPECT_EQ(socket->TakeSpentBuffer().capacity(), 0u) << "the large buffer was kept";
    // The four messages are the 500-byte one, the 400 sevens, the large one and the 20-byte one,
    // hence the indexes 1 and 2 below.
    ASSERT_TRUE(loopback::WaitUntil([&] { return server.Received().size() == 4; }, 10.0));
    EXPECT_EQ(server.Received()[1], std::vector<std::uint8_t>(400, 7));
    EXPECT_EQ(server.Received()[2], Pattern(200'000));
}

// Destroying a socket ends its connection; done from one of its own callbacks,
// it must still release everything, the thread included, which the leak
// checker confirms at exit.
TEST_F(WebSocketTest, ASocketMayBeDestroyedByItsOwnCallback) {
    using Destroy = std::function<void()>;
    // destroyFrom replaces one callback with one that destroys the socket, and provoke makes the
    // server cause that callback. Connecting is enough for the first row, so it provokes nothing.
    struct Case {
        const char* name;
        std::function<void(WebSocketCallbacks&, Destroy)> destroyFrom;
        std::function<void(LoopbackWebSocketServer&)> provoke;
    };
    const auto nothing = [](LoopbackWebSocketServer&) {};
    const Case cases[] = {
        {"onConnected", [](WebSocketCallbacks& c, Destroy d) { c.onConnected = d; }, nothing},
        {"onMessages",
         [](WebSocketCallbacks& c, Destroy d) { c.onMessages = [d](WebSocketSegments) { d(); }; },
         [](LoopbackWebSocketServer& s) { s.Send(Pattern(10)); }},
        {"onPing", [](WebSocketCallbacks& c, Destroy d) { c.onPing = d; },
         [](LoopbackWebSocketServer& s) { s.Ping(); }},
        {"onClosed",
         [](WebSocketCallbacks& c, Destroy d) { c.onClosed = [d](WebSocketCloseReason) { d(); }; },
         [](LoopbackWebSocketServer& s) { s.Close(1000); }},
        {"onFailed",
         [](WebSocketCallbacks& c, Destroy d) { c.onFailed = [d](const WebSocketError&) { d(); }; },
         [](LoopbackWebSocketServer& s) { s.Drop(); }},
    };
    for (const Case& c : cases) {
        LoopbackWebSocketServer server(&certificate, WebSocketServerMode::Echo);
        std::unique_ptr<WebSocket> socket;
        // The flags are set on the socket's thread and read on this one, so they have to be
        // atomic.
        std::atomic<bool> connected{false};
        std::atomic<bool> destroyed{false};
        WebSocketCallbacks callbacks;
        callbacks.onConnected = [&] { connected = true; };
        // This runs inside the socket's own callback. The flag is set after reset returns, so
        // seeing it true means that the destructor has finished without waiting for the thread it
        // runs on.
        c.destroyFrom(callbacks, [&] {
            socket.reset();
            destroyed = true;
        });
        // The pointer must be assigned before Connect. Open connects before it returns, so an
        // early callback could find the pointer still empty and destroy nothing.
        socket = std::make_unique<WebSocket>(server.Url(kQuery), Trusting(), callbacks);
        socket->Connect();
        // In the onConnected row the callback that sets connected has been replaced, so only
        // destroyed can become true; waiting for connected alone would time out.
        ASSERT_TRUE(loopback::WaitUntil([&] { return connected || destroyed; })) << c.name;
        c.provoke(server);
        EXPECT_TRUE(loopback::WaitUntil([&] { return destroyed.load(); })) << c.name;
    }
}

}  // namespace
}  // namespace engine
