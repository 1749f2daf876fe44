// The connection under the game API: TLS suites, malformed and oversized requests, silent and
// slow clients, and accepting again after running out of descriptors.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

#include "tests/localserver/test_server.h"
#include "tests/localserver/tls_probe.h"
#include "tests/support/wait_until.h"
#include "tools/localserver/envelope_reader.h"

namespace localserver::testing {
namespace {

struct OfferCase {
    const char* name;
    TlsOffer offer;
    bool accepted;
};

void PrintTo(const OfferCase& offer, std::ostream* out) {
    *out << offer.name;
}

// The test certificate has an EC key, so the TLS 1.2 suites are the ECDSA ones.
const OfferCase kOffers[] = {
    {"Tls13", {0, ""}, true},
    {"Tls12Gcm", {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256"}, true},
    {"Tls12ChaCha", {TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305"}, true},
    {"Tls12CbcOnly",
     {TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA:ECDHE-ECDSA-AES256-SHA:ECDHE-ECDSA-AES128-SHA256"},
     false},
    {"Tls11", {TLS1_1_VERSION, ""}, false},
};

class TlsOfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(TlsOfferTest, OnlyForwardSecretAeadSuitesAreAccepted) {
    const auto server = StartServer();
    EXPECT_EQ(Handshakes(server->Port(), GetParam().offer), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Offers, TlsOfferTest, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MalformedRequestTest, IsAnswered400AndClosed) {
    const auto server = StartServer();
    for (const char* request : {
             "POST /title/info HTTX/1.1\r\n\r\n",
             "POST /title/info HTTP/1.1\r\nHost: a\r\nContent-Length: x\r\n\r\n",
             "POST /title/info HTTP/1.1\r\nno colon here\r\n\r\n",
         }) {
        const std::string answer = Exchange(server->Port(), request);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 400 ")) << request << "\n" << answer;
    }
    RawClient client(*server);
    Device device;
    EXPECT_EQ(client.Call(device, "user/first").status, 200);
}

TEST(OversizedRequestTest, ReachesAClientStillSending) {
    const auto server = StartServer();
    RawClient client(*server);
    // Far beyond what the sockets' buffers hold, so the client is still sending when refused.
    const Reply body = client.SendRaw(engine::HttpMethod::Post, "title/info", {},
                                      std::string(8 * kMaxPlainBytes, 'A'));
    EXPECT_EQ(body.status, 413) << static_cast<int>(body.failure);
    const Reply header = client.SendRaw(engine::HttpMethod::Post, "title/info",
                                        {{"X-Filler", std::string(100 * 1024, 'h')}}, "{}");
    EXPECT_EQ(header.status, 413) << static_cast<int>(header.failure);
    Device device;
    EXPECT_EQ(client.Call(device, "user/first").status, 200);
}

// Lowers the descriptor limit to just above what is open and fills the rest, for its life.
class DescriptorsExhausted {
public:
    DescriptorsExhausted() {
        getrlimit(RLIMIT_NOFILE, &saved);
        int highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            highest = std::max(highest, std::stoi(entry.path().filename().string()));
        }
        rlimit lowered = saved;
        lowered.rlim_cur = static_cast<rlim_t>(highest + 32);
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;) {
            fillers.push_back(fd);
        }
    }
    ~DescriptorsExhausted() {
        Release();
        setrlimit(RLIMIT_NOFILE, &saved);
    }
    // One descriptor back, for the caller to use at once.
    void FreeOne() {
        close(fillers.back());
        fillers.pop_back();
    }
    void Release() {
        for (const int fd : fillers) {
            close(fd);
        }
        fillers.clear();
    }

private:
    rlimit saved{};
    std::vector<int> fillers;
};

TEST(DescriptorTest, TheServerAcceptsAgainAfterRunningOut) {
    std::atomic<int> failures{0};
    ServerOptions options;
    options.keyFolder = TestKeyFolder();
    options.onAcceptFailure = [&](const std::string&) { ++failures; };
    Server server(std::move(options));
    {
        // A call first, on a connection of its own: the sanitizers' first look at a type needs
        // descriptors of its own (a pipe), and the stretch below leaves none.
        RawClient warm(server);
        Device device;
        EXPECT_EQ(warm.Call(device, "user/first").status, 200);
    }

    int waiting = -1;
    {
        DescriptorsExhausted exhausted;
        exhausted.FreeOne();
        // Connected by the kernel; the server has no descriptor left to accept it with.
        waiting = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(waiting, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(server.Port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(waiting, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_TRUE(engine::loopback::WaitUntil([&] { return failures > 0; }, 10));
        // The retries go on failing, reported once in a while only.
        EXPECT_FALSE(engine::loopback::WaitUntil([&] { return failures > 1; }, 0.3));
    }
    RawClient client(server);
    Device device;
    EXPECT_EQ(client.Call(device, "user/first").status, 200);
    close(waiting);
}

TEST(SilentClientTest, IsClosedAfterItsLimit) {
    ConnectionLimits limits;
    limits.requestHead = std::chrono::milliseconds(200);
    limits.keptIdle = std::chrono::milliseconds(200);
    const auto server = StartServer(limits);
    const struct {
        const char* name;
        const char* sent;
        const char* answered;
    } cases[] = {
        {"silence after the handshake", "", ""},
        {"a head never finished", "POST /title/info HTTP/1.1\r\nHost: a\r\n", ""},
        {"a kept connection after its answer", "GET /title/info HTTP/1.1\r\nHost: a\r\n\r\n",
         "HTTP/1.1 405 "},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> received = ExchangeUntilClosed(server->Port(), c.sent, 5);
        ASSERT_TRUE(received) << c.name << ": still open";
        EXPECT_TRUE(received->starts_with(c.answered)) << c.name << "\n" << *received;
    }
}

// Connections that never send leave the last slot to a newcomer: the oldest of them goes.
TEST(SilentClientTest, ManyLeaveAFreshClientAnswered) {
    const auto server = StartServer();
    std::vector<int> silent;
    for (int i = 0; i < 400; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(server->Port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        silent.push_back(fd);
    }
    RawClient client(*server);
    Device device;
    const Reply reply = client.Send("user/first", client.Seal(device.NextCommonJson(), "{}"), 1);
    EXPECT_EQ(reply.status, 200) << static_cast<int>(reply.failure);
    for (const int fd : silent) {
        close(fd);
    }
}

// TLS clients past their handshake, some with a kept connection after an answer and some with
// a head never finished, hold more than every slot: a fresh client is still answered. Their
// limits are longer than the test, so only the listener's freeing of a slot lets it in.
TEST(SilentClientTest, ManyHandshakenLeaveAFreshClientAnswered) {
    ConnectionLimits limits;
    limits.requestHead = std::chrono::minutes(2);
    limits.keptIdle = std::chrono::minutes(2);
    const auto server = StartServer(limits);
    const std::string answeredThenKept = "GET /title/info HTTP/1.1\r\nHost: a\r\n\r\n";
    const std::string halfAHead = "POST /title/info HTTP/1.1\r\nHost: a\r\n";
    std::vector<std::unique_ptr<HeldTlsClient>> held;
    for (int i = 0; i < 500; ++i) {
        held.push_back(
            std::make_unique<HeldTlsClient>(server->Port(), i % 2 ? answeredThenKept : halfAHead));
        ASSERT_TRUE(held.back()->Sent()) << "client " << i;
    }
    RawClient client(*server);
    Device device;
    const Reply reply = client.Send("user/first", client.Seal(device.NextCommonJson(), "{}"), 1);
    EXPECT_EQ(reply.status, 200) << static_cast<int>(reply.failure);
}

}  // namespace
}  // namespace localserver::testing
