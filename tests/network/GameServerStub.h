#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Common/Network/Http/HttpSettings.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/loopback_tls.h"

namespace Zavel::TestSupport {

// One call as the server deciphered it.
struct ServerCall {
    engine::loopback::RecordedRequest raw;
    std::string key;     // the unwrapped per-request key
    std::string common;  // deciphered X-COMMON
    std::string body;    // deciphered body
};

// What the stub answers: the plain JSON, enciphered under the response key,
// or a raw body as given; `hold` keeps the call open.
struct StubAnswer {
    int status = 200;
    std::string json;
    bool raw = false;
    bool hold = false;

    static StubAnswer Json(std::string json) { return {200, std::move(json), false, false}; }
    static StubAnswer Raw(int status, std::string body) {
        return {status, std::move(body), true, false};
    }
    static StubAnswer Held() { return {200, "", true, true}; }
};

// The server's side of the envelope on loopback HTTPS: its own RSA key pair,
// response key and certificate authority, all made for the test run.
class GameServerStub {
public:
    using Handler = std::function<StubAnswer(const ServerCall&)>;

    explicit GameServerStub(Handler handler);
    ~GameServerStub();

    // Settings that point the client at this server.
    Zavel::Common::Network::Http::HttpSettings ClientSettings() const;
    std::vector<ServerCall> Calls() const;
    std::size_t CallCount() const;
    const std::string& ResponseKey() const { return responseKey; }

    // The enciphered answer body of a JSON text, as the server sends it.
    std::string Encipher(const std::string& json) const;

private:
    engine::loopback::CannedAnswer Answer(const engine::loopback::RecordedRequest& request);

    struct Keys;
    std::unique_ptr<Keys> keys;
    std::string responseKey;
    Handler handler;
    engine::loopback::TestAuthority authority{"Zavel Network Test Authority"};
    engine::loopback::TestCertificate certificate = authority.IssueForLoopback();
    engine::loopback::TempFile caFile{authority.CertificatePem()};
    mutable std::mutex mutex;
    std::vector<ServerCall> calls;
    std::unique_ptr<engine::loopback::LoopbackHttpServer> server;
};

}  // namespace Zavel::TestSupport
