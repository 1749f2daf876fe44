#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http_client.h"
#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/server.h"

namespace localserver::testing {

namespace Json = Zavel::Common::Json;

// Keys made once per test run by scripts/make-keys in a temporary folder.
const std::filesystem::path& TestKeyFolder();

// A client on the device side: what a game client keeps between calls.
struct Device {
    std::string deviceId;
    std::optional<std::string> token;
    std::int64_t retryKey = 0;

    // The common request part, keys in the client's order; takes the next retry key.
    std::string NextCommonJson();
};

struct Envelope {
    std::string xEnc;
    std::string xCommon;
    std::string body;
};

struct Reply {
    engine::HttpFailure failure = engine::HttpFailure::None;
    long status = 0;
    std::string body;
    // The answer deciphered under the response key and read, when that works.
    std::optional<Json::JsonObject> answer;

    const Json::JsonObject& Common() const;
    const Json::JsonObject& Response() const;
};

// A small raw client over real HTTPS: engine::HttpClient trusting only the test CA.
class RawClient {
public:
    explicit RawClient(Server& server);

    Envelope Seal(std::string_view commonJson, std::string_view bodyJson) const;
    // The headers of the game client, in its order, around an envelope.
    static std::vector<engine::HttpHeader> Headers(const Envelope& envelope);

    Reply Send(const std::string& path, const Envelope& envelope, double timeoutSeconds = 10);
    Reply SendRaw(engine::HttpMethod method, const std::string& path,
                  const std::vector<engine::HttpHeader>& headers, const std::string& body,
                  double timeoutSeconds = 10);
    // Seals a call for the device, sends it and takes over the token and retry key of a
    // successful answer, as the client does.
    Reply Call(Device& device, const std::string& path, std::string_view bodyJson = "{}");

    // user/first, user/registration and user/login: a signed-in device.
    Device SignUp();

    // The request under way, for tests that step it by hand.
    std::shared_ptr<engine::HttpRequest> Start(const std::string& path, const Envelope& envelope,
                                               double timeoutSeconds);
    Reply Finish(engine::HttpRequest& request);
    engine::HttpClient& Http() { return http; }

private:
    Server& server;
    engine::HttpClient http;
};

// The server's clock in a test: it stands still until the test moves it, so that a play's time
// passes without sleeping. Copies share one time; the server reads it on its own thread.
class TestClock {
public:
    void Advance(double seconds) { now->fetch_add(static_cast<std::int64_t>(seconds * 1000.0)); }
    GameApi::Clock Reader() const {
        return [now = now] { return now->load(); };
    }

private:
    std::shared_ptr<std::atomic<std::int64_t>> now =
        std::make_shared<std::atomic<std::int64_t>>(1'700'000'000'000);
};

// A server on the test keys and the project's fixtures, on a free port; its players in
// memory, or in the players database of `dataFolder`.
std::unique_ptr<Server> StartServer(const std::filesystem::path& dataFolder = {},
                                    GameApi::Clock clock = GameApi::SystemClock);
// The same, its players in memory, holding connections to those limits.
std::unique_ptr<Server> StartServer(const ConnectionLimits& limits);

}  // namespace localserver::testing
