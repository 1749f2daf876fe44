/*
 * Sends requests from HttpClient to a loopback server, over TLS with a certificate from a test
 * authority or over plain HTTP, and checks what the request, its callback and the server saw.
 * Transfers move on without the test's thread, but their outcome reaches the request and the
 * callback in Poll, so a test sends, polls until the request is done and then reads it. Where a
 * test needs a request in flight, the server holds its answer until ReleaseHeld. Time limits are
 * tested on a manual clock, which is moved by hand instead of waiting.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/core/clock.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/loopback_tls.h"
#include "tests/support/wait_until.h"

namespace engine {
namespace {

using loopback::CannedAnswer;
using loopback::LoopbackHttpServer;
using loopback::RecordedRequest;
using loopback::TempFile;
using loopback::TestAuthority;
using loopback::TestCertificate;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Drives the client the way the frame loop does, with a bound on the wait.
void PollUntilDone(HttpClient& client, const HttpRequest& request) {
    // The outcome of the wait is dropped, so a test has to check the request itself to notice a
    // wait that ran out.
    loopback::WaitUntil([&] {
        client.WaitForResults(0.05);
        client.Poll();
        return request.IsDone();
    });
}

// Puts a clock in place for the length of a scope. The clock is held by address, so it must be
// declared before this object; the end of the scope sets nullptr and not the clock that was there
// before, so overrides don't nest.
class ClockOverride {
public:
    explicit ClockOverride(Clock& clock) { Clock::SetCurrent(&clock); }
    ~ClockOverride() { Clock::SetCurrent(nullptr); }
};

// Answers "/<status>/<body>" with that status and body.
CannedAnswer AnswerFromPath(const RecordedRequest& request) {
    // The search starts at 1 to pass the leading slash. For "/404/no-such-file" it finds 4, so the
    // status is the three characters from 1 and the body starts at 5. For "/200" nothing is found,
    // and the huge count simply takes the rest. The target must begin with a number, or stoi
    // throws.
    const std::size_t slash = request.target.find('/', 1);
    CannedAnswer answer;
    answer.status = std::stoi(request.target.substr(1, slash - 1));
    answer.body = slash == std::string::npos ? "" : request.target.substr(slash + 1);
    return answer;
}

// The true asks the server to keep the answer back; the client then gets nothing until
// ReleaseHeld, which brings its own answer.
CannedAnswer Hold(const RecordedRequest&) {
    return {200, "late", true};
}

class HttpClientTest : public ::testing::Test {
protected:
    // The test authority isn't in the system's store, so a client without these settings would
    // refuse the server's certificate.
    HttpClientSettings Trusting() const {
        HttpClientSettings settings;
        settings.trust.caFile = caFile.Path();
        return settings;
    }

    // The caller must keep the returned request: once its last reference is gone, the client drops
    // the transfer.
    std::shared_ptr<HttpRequest> SendGet(HttpClient& client, const std::string& url) {
        auto request = std::make_shared<HttpRequest>(HttpMethod::Get, url);
        client.Send(request);
        return request;
    }

    // Order matters: the certificate and the CA file are both made from the authority, and members
    // are built in the order they are declared.
    TestAuthority authority{"Zavel Test Authority"};
    TestCertificate certificate = authority.IssueForLoopback();
    TempFile caFile{authority.CertificatePem()};
};

TEST_F(HttpClientTest, ReportsTheStatusAndBodyOfEveryAnswer) {
    struct Case {
        const char* path;
        long status;
        const char* body;
    };
    // An HTTP error status is still an answer: the request ends with Failure None and its body,
    // and only the status tells that something went wrong. The empty body of the second case must
    // not count as a failure either.
    const Case cases[] = {
        {"/200/fine", 200, "fine"},
        {"/200", 200, ""},
        {"/404/no-such-file", 404, "no-such-file"},
        {"/500/broken", 500, "broken"},
        {"/302/elsewhere", 302, "elsewhere"},  // redirects are not followed
    };
    LoopbackHttpServer server(&certificate, AnswerFromPath);
    HttpClient client(Trusting());
    for (const Case& c : cases) {
        auto request = SendGet(client, server.Url(c.path));
        PollUntilDone(client, *request);
        ASSERT_TRUE(request->IsDone()) << c.path;
        EXPECT_EQ(request->Failure(), HttpFailure::None) << c.path << request->ErrorText();
        EXPECT_EQ(request->StatusCode(), c.status) << c.path;
        EXPECT_EQ(Text(request->ResponseBody()), c.body) << c.path;
        EXPECT_EQ(request->ErrorText(), "") << c.path;
    }
}

TEST_F(HttpClientTest, PostsTheBodyAndHeadersAsGiven) {
    LoopbackHttpServer server(&certificate, AnswerFromPath);
    HttpClient client(Trusting());
    const std::vector<HttpHeader> headers = {
        {"cache-control", "no-cache"},
        {"Content-Type", "application/json"},
        {"X-COMMON", "Y29tbW9u"},
        {"description", ""},
        {"X-ENC", "ZW5j"},
    };
    std::vector<std::uint8_t> body = Bytes("cipher text");
    // A zero byte and 0xff at the end show that the body is sent by its length and unchanged, not
    // as text.
    body.push_back(0);
    body.push_back(0xff);

    auto request = std::make_shared<HttpRequest>(HttpMethod::Post, server.Url("/200/ok"));
    for (const HttpHeader& header : headers) {
        request->AddHeader(header.name, header.value);
    }
    request->SetBody(body);
    client.Send(request);
    PollUntilDone(client, *request);
    ASSERT_EQ(request->StatusCode(), 200) << request->ErrorText();

    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    const RecordedRequest& seen = received[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(Bytes(seen.body), body);
    std::vector<std::pair<std::string, std::string>> ours;
    // The client may add headers of its own, so only the given names are kept. Since the loop
    // follows the order of arrival, the comparison covers order, spelling and duplicates, and the
    // description header with its empty value has to arrive too.
    for (const auto& [name, value] : seen.headers) {
        for (const HttpHeader& header : headers) {
            if (name == header.name) {
                ours.emplace_back(name, value);
            }
        }
    }
    std::vector<std::pair<std::string, std::string>> expected;
    for (const HttpHeader& header : headers) {
        expected.emplace_back(header.name, header.value);
    }
    EXPECT_EQ(ours, expected);
    EXPECT_EQ(seen.Find("Expect"), nullptr);
}

TEST_F(HttpClientTest, NeverWaitsForAContinueEvenWithALargeBody) {
    LoopbackHttpServer server(&certificate, AnswerFromPath);
    HttpClient client(Trusting());
    auto request = std::make_shared<HttpRequest>(HttpMethod::Post, server.Url("/200"));
    // 2 << 20 is 2 MiB. HTTP clients often announce a body of such a size with Expect:
    // 100-continue and hold it back until the server agrees, which costs a wait when the server
    // doesn't answer that.
    request->SetBody(std::vector<std::uint8_t>(2 << 20, 'b'));
    client.Send(request);
    PollUntilDone(client, *request);
    ASSERT_EQ(request->StatusCode(), 200) << request->ErrorText();
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Find("Expect"), nullptr);
    EXPECT_EQ(received[0].body.size(), std::size_t{2} << 20);
}

TEST_F(HttpClientTest, LabelsNoRawBodyAsAForm) {
    LoopbackHttpServer server(&certificate, AnswerFromPath);
    HttpClient client(Trusting());
    auto request = std::make_shared<HttpRequest>(HttpMethod::Post, server.Url("/200"));
    request->SetBody(Bytes("raw"));
    client.Send(request);
    PollUntilDone(client, *request);
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    // Some HTTP libraries label a POST body as a URL-encoded form by default; a request without a
    // Content-Type must go out without one.
    EXPECT_EQ(received[0].Find("Content-Type"), nullptr);
}

TEST_F(HttpClientTest, GetsWithHeadersAndNoBody) {
    LoopbackHttpServer server(&certificate, AnswerFromPath);
    HttpClient client(Trusting());
    auto request = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/200/bundle"));
    request->AddHeader("cache-control", "no-cache");
    request->AddHeader("Content-Type", "application/octet-stream");
    request->AddHeader("description", "");
    // A body set on a GET is dropped instead of being sent or turning the request into a POST.
    request->SetBody(Bytes("ignored"));
    client.Send(request);
    PollUntilDone(client, *request);
    ASSERT_EQ(Text(request->TakeResponseBody()), "bundle");
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].body, "");
    ASSERT_NE(received[0].Find("description"), nullptr);
    EXPECT_EQ(*received[0].Find("description"), "");
    EXPECT_EQ(*received[0].Find("Content-Type"), "application/octet-stream");
}

TEST_F(HttpClientTest, TimesOutOnRealTimeAs408) {
    ManualClock clock;
    // In place before the client is made and until after it is gone, so the request's whole life
    // is timed by this clock.
    ClockOverride useClock(clock);
    LoopbackHttpServer server(&certificate, Hold);
    HttpClient client(Trusting());
    int calls = 0;
    auto request = std::make_shared<HttpRequest>(HttpMethod::Post, server.Url("/never"));
    request->SetDoneCallback([&](HttpRequest&) { ++calls; });
    client.Send(request);
    ASSERT_TRUE(loopback::WaitUntil([&] { return server.HeldCount() == 1; }));

    // The default limit lies between the two checks: at 29.9 s the request is still open, at 30.1
    // s it has timed out.
    clock.Advance(29.9);
    client.Poll();
    EXPECT_FALSE(request->IsDone());

    clock.Advance(0.2);
    client.Poll();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Failure(), HttpFailure::TimedOut);
    // The client sets 408 itself, since the server has sent nothing yet.
    EXPECT_EQ(request->StatusCode(), 408);
    EXPECT_NE(request->ErrorText(), "");
    EXPECT_EQ(calls, 1);

    // The answer that comes after the time-out changes nothing.
    server.ReleaseHeld({200, "late"});
    client.WaitForResults(0.05);
    client.Poll();
    EXPECT_EQ(request->StatusCode(), 408);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, AbortEndsTheRequestAtOnceWithoutACallback) {
    LoopbackHttpServer server(&certificate, Hold);
    HttpClient client(Trusting());
    bool called = false;
    auto request = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/never"));
    request->SetDoneCallback([&](HttpRequest&) { called = true; });
    client.Send(request);
    ASSERT_TRUE(loopback::WaitUntil([&] { return server.HeldCount() == 1; }));

    // Unlike a time-out, an abort shows on the request at once, without Poll, and no later Poll
    // calls the callback.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Failure(), HttpFailure::Aborted);
    EXPECT_EQ(request->StatusCode(), -1);

    server.ReleaseHeld({200, "late"});
    client.WaitForResults(0.05);
    client.Poll();
    EXPECT_FALSE(called);
    EXPECT_EQ(request->Failure(), HttpFailure::Aborted);
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, DroppingTheLastReferenceCancelsTheTransfer) {
    LoopbackHttpServer server(&certificate, Hold);
    HttpClient client(Trusting());
    bool called = false;
    auto request = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/never"));
    request->SetDoneCallback([&](HttpRequest&) { called = true; });
    client.Send(request);
    ASSERT_TRUE(loopback::WaitUntil([&] { return server.HeldCount() == 1; }));
    // This was the last reference: the client keeps none that would hold the request alive, so its
    // callback can't run any more either.
    request.reset();
    client.Poll();
    EXPECT_EQ(client.PendingCount(), 0u);
    server.ReleaseHeld({200, "late"});
    client.WaitForResults(0.05);
    client.Poll();
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, RefusesPeersItCannotVerify) {
    TestAuthority stranger("Unknown Authority");
    struct Case {
        const char* name;
        TestCertificate certificate;
        std::string caFile;
        bool reachable;
    };
    // Each refused row departs from the first in one point: who signed, for which host, for what
    // time, or which authority the client is given. The last one shows that a CA file that can't
    // be read fails the request instead of switching verification off.
    const Case cases[] = {
        {"trusted loopback certificate", certificate, caFile.Path(), true},
        {"certificate from an authority the client does not trust", stranger.IssueForLoopback(),
         caFile.Path(), false},
        {"certificate for another host", authority.Issue({{"other.example"}, {"10.0.0.1"}}),
         caFile.Path(), false},
        {"expired certificate", authority.Issue({{"localhost"}, {"127.0.0.1"}, -10, -1}),
         caFile.Path(), false},
        {"test authority unknown to the system's store", certificate, "", false},
        {"named CA file missing", certificate, "/nonexistent/zavel-ca.pem", false},
    };
    for (const Case& c : cases) {
        LoopbackHttpServer server(&c.certificate, AnswerFromPath);
        HttpClientSettings settings;
        settings.trust.caFile = c.caFile;
        HttpClient client(settings);
        auto request = SendGet(client, server.Url("/200/secret"));
        PollUntilDone(client, *request);
        ASSERT_TRUE(request->IsDone()) << c.name;
        if (c.reachable) {
            EXPECT_EQ(request->StatusCode(), 200) << c.name << ": " << request->ErrorText();
            continue;
        }
        EXPECT_EQ(request->Failure(), HttpFailure::Network) << c.name;
        EXPECT_EQ(request->StatusCode(), -1) << c.name;
        EXPECT_NE(request->ErrorText(), "") << c.name;
        EXPECT_TRUE(request->ResponseBody().empty()) << c.name;
        // The server must not have seen a request at all: the connection ends during the
        // handshake, before the path and headers are sent.
        EXPECT_TRUE(server.Requests().empty()) << c.name;
    }
}

TEST_F(HttpClientTest, VerifiesAHostNameAsWellAsAnAddress) {
    LoopbackHttpServer server(&certificate, AnswerFromPath);
    HttpClient client(Trusting());
    auto request = SendGet(client, server.UrlFor("localhost", "/200/named"));
    PollUntilDone(client, *request);
    EXPECT_EQ(request->StatusCode(), 200) << request->ErrorText();
}

TEST_F(HttpClientTest, ARefusedConnectionGivesMinusOneWithoutTheQuery) {
    HttpClient client(Trusting());
    const loopback::RefusingLoopbackPort closed;
    auto request = SendGet(
        client, "https://127.0.0.1:" + std::to_string(closed.Port()) + "/ws?t=secret-token");
    PollUntilDone(client, *request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Failure(), HttpFailure::Network);
    EXPECT_EQ(request->StatusCode(), -1);
    EXPECT_NE(request->ErrorText(), "");
    // The query can hold a token, so the error text must not repeat it.
    EXPECT_EQ(request->ErrorText().find("secret-token"), std::string::npos) << request->ErrorText();
}

TEST_F(HttpClientTest, RefusesMalformedRequestsWithoutSendingThem) {
    LoopbackHttpServer server(&certificate, AnswerFromPath);
    HttpClient client(Trusting());
    struct Case {
        const char* name;
        std::string url;
        HttpHeader header;
    };
    // Written out raw, the first value would end its line and add a header X-Forged of its own.
    // The names fail because a header name may hold neither space nor colon and can't be empty; in
    // the last two rows the header is fine and only the URL is at fault.
    const Case cases[] = {
        {"line break in a value", server.Url("/200"), {"X-COMMON", "a\r\nX-Forged: 1"}},
        {"bare line feed in a value", server.Url("/200"), {"X-ENC", "a\nb"}},
        {"space in a name", server.Url("/200"), {"X COMMON", "a"}},
        {"colon in a name", server.Url("/200"), {"X-A:B", "a"}},
        {"empty name", server.Url("/200"), {"", "a"}},
        {"not an http URL", "ftp://127.0.0.1/file", {"X-A", "a"}},
        {"no URL at all", "nothing", {"X-A", "a"}},
    };
    for (const Case& c : cases) {
        bool called = false;
        auto request = std::make_shared<HttpRequest>(HttpMethod::Post, c.url);
        // AddHeader takes the bad header without complaint; the refusal comes after Send, in the
        // same way as other endings.
        request->AddHeader(c.header.name, c.header.value);
        request->SetDoneCallback([&](HttpRequest&) { called = true; });
        client.Send(request);
        EXPECT_FALSE(called) << c.name;  // endings are only reported by Poll
        client.Poll();
        EXPECT_TRUE(called) << c.name;
        EXPECT_EQ(request->Failure(), HttpFailure::InvalidRequest) << c.name;
        EXPECT_EQ(request->StatusCode(), -1) << c.name;
        EXPECT_NE(request->ErrorText(), "") << c.name;
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, SendingARequestTwiceIsRefused) {
    LoopbackHttpServer server(&certificate, AnswerFromPath);
    HttpClient client(Trusting());
    auto request = SendGet(client, server.Url("/200"));
    // A second Send is an error of the caller, so it throws at once instead of ending the request;
    // the transfer under way goes on and finishes with 200.
    EXPECT_THROW(client.Send(request), std::logic_error);
    PollUntilDone(client, *request);
    EXPECT_EQ(request->StatusCode(), 200);
}

TEST_F(HttpClientTest, KeepsAtMostSixTransfersInFlight) {
    std::atomic<bool> holding{true};
    LoopbackHttpServer server(&certificate, [&](const RecordedRequest&) {
        return CannedAnswer{200, "ok", holding.load()};
    });
    HttpClient client(Trusting());
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 8; ++i) {
        requests.push_back(SendGet(client, server.Url("/any")));
    }
    ASSERT_TRUE(loopback::WaitUntil([&] { return server.HeldCount() == 6; }));
    // This has to come before the release. The two requests still waiting start once others
    // finish, and if they were held too, nothing would release them.
    holding = false;
    server.ReleaseHeld({200, "ok"});
    for (const auto& request : requests) {
        PollUntilDone(client, *request);
        EXPECT_EQ(request->StatusCode(), 200) << request->ErrorText();
    }
    EXPECT_EQ(server.MostHeld(), 6u);
    EXPECT_EQ(server.Requests().size(), 8u);
}

TEST_F(HttpClientTest, CallsBackOnThePollingThread) {
    LoopbackHttpServer server(&certificate, AnswerFromPath);
    HttpClient client(Trusting());
    // A default id belongs to no thread, so the check also fails when the callback never runs.
    std::thread::id calledOn;
    auto request = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/200"));
    request->SetDoneCallback([&](HttpRequest&) { calledOn = std::this_thread::get_id(); });
    client.Send(request);
    PollUntilDone(client, *request);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, AThrowingCallbackLosesNoOtherResult) {
    LoopbackHttpServer server(&certificate, AnswerFromPath);
    HttpClient client(Trusting());
    int secondCalls = 0;
    auto first = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/200/a"));
    first->SetDoneCallback([](HttpRequest&) { throw std::runtime_error("game code failed"); });
    auto second = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/200/b"));
    second->SetDoneCallback([&](HttpRequest&) { ++secondCalls; });
    client.Send(first);
    client.Send(second);
    int thrown = 0;
    // Poll lets the callback's exception through, so it is caught inside the loop. If both results
    // come in the same Poll, the second must be kept for this or a later call.
    loopback::WaitUntil([&] {
        client.WaitForResults(0.05);
        try {
            client.Poll();
        } catch (const std::runtime_error&) {
            ++thrown;
        }
        return first->IsDone() && second->IsDone();
    });
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(Text(second->ResponseBody()), "b");
}

TEST_F(HttpClientTest, RefusesAnAnswerLargerThanTheCap) {
    LoopbackHttpServer server(&certificate, [](const RecordedRequest&) {
        return CannedAnswer{200, std::string(5000, 'x')};
    });
    HttpClientSettings settings = Trusting();
    // 5000 bytes against a cap of 1000: the request fails with -1 instead of giving a 200 with a
    // shortened body.
    settings.maxResponseBytes = 1000;
    HttpClient client(settings);
    auto request = SendGet(client, server.Url("/big"));
    PollUntilDone(client, *request);
    EXPECT_EQ(request->Failure(), HttpFailure::Network);
    EXPECT_EQ(request->StatusCode(), -1);
    EXPECT_NE(request->ErrorText().find("larger"), std::string::npos) << request->ErrorText();
}

TEST_F(HttpClientTest, SpeaksPlainHttpToo) {
    LoopbackHttpServer server(nullptr, AnswerFromPath);
    HttpClient client;
    auto request = SendGet(client, server.Url("/200/plain"));
    PollUntilDone(client, *request);
    EXPECT_EQ(Text(request->ResponseBody()), "plain") << request->ErrorText();
}

TEST_F(HttpClientTest, AStalledTransferTimesOutWhileAMovingOneFinishes) {
    ManualClock clock;
    ClockOverride useClock(clock);
    LoopbackHttpServer server(&certificate, [](const RecordedRequest& request) {
        return request.target == "/stall" ? CannedAnswer{200, "late", true}
                                          : CannedAnswer{200, std::string(1 << 20, 'b')};
    });
    HttpClient client(Trusting());
    auto stalled = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/stall"));
    // 0 turns off the limit on the whole transfer, so only the stall limit of 5 s can end it.
    stalled->SetTimeoutSeconds(0);
    stalled->SetStallSeconds(5);
    client.Send(stalled);
    ASSERT_TRUE(loopback::WaitUntil([&] { return server.HeldCount() == 1; }));

    // A transfer that keeps receiving runs past the stall time unharmed.
    auto moving = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/big"));
    moving->SetTimeoutSeconds(0);
    moving->SetStallSeconds(5);
    client.Send(moving);
    // 4 s is still under the stall limit for both. The later 1.1 s brings the stalled one to 5.1 s
    // without a byte.
    clock.Advance(4);
    PollUntilDone(client, *moving);
    EXPECT_EQ(moving->Failure(), HttpFailure::None) << moving->ErrorText();
    EXPECT_EQ(moving->BytesReceived(), 1u << 20);
    EXPECT_EQ(moving->BytesExpected(), 1 << 20);
    EXPECT_FALSE(stalled->IsDone());

    clock.Advance(1.1);
    client.Poll();
    ASSERT_TRUE(stalled->IsDone());
    EXPECT_EQ(stalled->Failure(), HttpFailure::TimedOut);
    EXPECT_NE(stalled->ErrorText().find("stalled"), std::string::npos);
    server.ReleaseHeld({200, "late"});
}

TEST_F(HttpClientTest, StreamsTheAnswerIntoAFile) {
    const std::string big(3 << 20, 'z');
    LoopbackHttpServer server(&certificate, [&](const RecordedRequest& request) {
        return request.target == "/big" ? CannedAnswer{200, big} : CannedAnswer{404, "gone"};
    });
    HttpClient client(Trusting());
    const TempFile target{""};
    auto request = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/big"));
    request->SetResponseFile(target.Path());
    client.Send(request);
    PollUntilDone(client, *request);
    ASSERT_EQ(request->StatusCode(), 200) << request->ErrorText();
    EXPECT_TRUE(request->ResponseBody().empty());
    EXPECT_EQ(request->BytesReceived(), big.size());
    EXPECT_EQ(std::filesystem::file_size(target.Path()), big.size());

    // The answer of any status is the file's content, as it would be the body's.
    auto missing = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/missing"));
    // The same path again: the 3 MiB from before must be replaced, so the size falls to 4, the
    // length of "gone".
    missing->SetResponseFile(target.Path());
    client.Send(missing);
    PollUntilDone(client, *missing);
    EXPECT_EQ(missing->StatusCode(), 404);
    EXPECT_EQ(std::filesystem::file_size(target.Path()), 4u);
}

TEST_F(HttpClientTest, AFailedOrAbortedFileDownloadLeavesNoFile) {
    LoopbackHttpServer server(&certificate, [](const RecordedRequest& request) {
        return request.target == "/never" ? CannedAnswer{200, "late", true}
                                          : CannedAnswer{200, std::string(100, 'x')};
    });
    HttpClientSettings settings = Trusting();
    // The cap of 16 makes each 100-byte answer below too large.
    settings.maxResponseBytes = 16;
    HttpClient client(settings);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path aborted = folder / "zavel_download_aborted.part";
    auto request = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/never"));
    request->SetResponseFile(aborted);
    client.Send(request);
    ASSERT_TRUE(loopback::WaitUntil([&] { return server.HeldCount() == 1; }));
    // The file is made before any part of the answer arrives, so even a transfer that received
    // nothing has one to remove.
    EXPECT_TRUE(std::filesystem::exists(aborted));
    request->Abort();
    // The removal may come after Abort returns, so it is waited for; a transfer that failed by
    // itself has removed its file by the time it is done.
    EXPECT_TRUE(loopback::WaitUntil([&] { return !std::filesystem::exists(aborted); }));

    const std::filesystem::path tooLarge = folder / "zavel_download_too_large.part";
    auto large = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/large"));
    large->SetResponseFile(tooLarge);
    client.Send(large);
    PollUntilDone(client, *large);
    EXPECT_EQ(large->Failure(), HttpFailure::Network);
    EXPECT_FALSE(std::filesystem::exists(tooLarge));

    auto unwritable = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/small"));
    unwritable->SetResponseFile(folder / "zavel_no_such_folder" / "file");
    client.Send(unwritable);
    PollUntilDone(client, *unwritable);
    // The answer here would break the cap as well, and both failures are Network, so the error
    // text is what tells that writing the file failed.
    EXPECT_EQ(unwritable->Failure(), HttpFailure::Network);
    EXPECT_NE(unwritable->ErrorText().find("cannot write"), std::string::npos);
    server.ReleaseHeld({200, "late"});
}

}  // namespace
}  // namespace engine
