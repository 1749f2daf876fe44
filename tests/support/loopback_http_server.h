#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/loopback_tls.h"

namespace engine::loopback {

struct RecordedRequest {
    std::string method;
    std::string target;
    // In the order received.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of the first header of that name (any case), or nothing.
    const std::string* Find(const std::string& name) const;
};

struct CannedAnswer {
    int status = 200;
    std::string body;
    // Keep the connection open and answer only when released.
    bool hold = false;
};

using HttpHandler = std::function<CannedAnswer(const RecordedRequest&)>;

// An HTTP/1.1 server on 127.0.0.1, over TLS when given a certificate.
class LoopbackHttpServer {
public:
    LoopbackHttpServer(const TestCertificate* certificate, HttpHandler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t Port() const;
    // The scheme, 127.0.0.1 and the port, followed by `path`.
    std::string Url(const std::string& path) const;
    std::string UrlFor(const std::string& host, const std::string& path) const;

    std::vector<RecordedRequest> Requests() const;
    std::size_t HeldCount() const;
    // The most requests held at one time.
    std::size_t MostHeld() const;
    // Answers every held request.
    void ReleaseHeld(const CannedAnswer& answer);

    struct State;

private:
    std::shared_ptr<State> state;
};

// A port on 127.0.0.1 that refuses every connection while this lives. Its socket stays bound
// and never listens: a port merely freed could be handed to another test's server running side
// by side, which would then answer.
class RefusingLoopbackPort {
public:
    RefusingLoopbackPort();
    ~RefusingLoopbackPort();
    RefusingLoopbackPort(const RefusingLoopbackPort&) = delete;
    RefusingLoopbackPort& operator=(const RefusingLoopbackPort&) = delete;

    std::uint16_t Port() const;

private:
    struct Held;
    std::unique_ptr<Held> held;
};

}  // namespace engine::loopback
