#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace localserver::testing {

// A bare TLS client for what the game's HTTP client never does: offer chosen protocol
// versions and suites, or send bytes that are not HTTP. It does not check the server's
// certificate; these tests look at the server's side.
struct TlsOffer {
    int maxVersion = 0;       // e.g. TLS1_2_VERSION; 0: the library's highest
    std::string tls12Suites;  // OpenSSL cipher list; empty: the library's default
};

// Whether the server completes a handshake on that offer.
bool Handshakes(std::uint16_t port, const TlsOffer& offer);

// Sends `bytes` after the handshake and returns all the server sends until it closes (empty
// when the handshake fails).
std::string Exchange(std::uint16_t port, const std::string& bytes);
// The same (nothing sent when `bytes` is empty), waiting at most `seconds` for each read: none
// when the server still holds the connection open after that.
std::optional<std::string> ExchangeUntilClosed(std::uint16_t port, const std::string& bytes,
                                               double seconds);

// A client that handshakes, sends `bytes` (none when empty) and then holds its connection
// open, reading nothing, until destroyed.
class HeldTlsClient {
public:
    HeldTlsClient(std::uint16_t port, const std::string& bytes);
    ~HeldTlsClient();
    HeldTlsClient(const HeldTlsClient&) = delete;
    HeldTlsClient& operator=(const HeldTlsClient&) = delete;

    // Whether the handshake and the sending went through.
    bool Sent() const { return sent; }

private:
    struct Held;
    std::unique_ptr<Held> held;
    bool sent = false;
};

}  // namespace localserver::testing
