#include "tests/localserver/tls_probe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace localserver::testing {
namespace {

// A connected, handshaken TLS session; every step's failure leaves `ssl` null.
class Session {
public:
    Session(std::uint16_t port, const TlsOffer& offer) {
        context.reset(SSL_CTX_new(TLS_client_method()));
        if (!context) {
            return;
        }
        SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
        if ((offer.maxVersion != 0 &&
             SSL_CTX_set_max_proto_version(context.get(), offer.maxVersion) != 1) ||
            (!offer.tls12Suites.empty() &&
             SSL_CTX_set_cipher_list(context.get(), offer.tls12Suites.c_str()) != 1)) {
            return;
        }
        fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) {
            return;
        }
        // A bound on waiting for a server that never answers.
        const timeval limit{10, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            return;
        }
        std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(context.get()), &SSL_free);
        if (session && SSL_set_fd(session.get(), fd) == 1 && SSL_connect(session.get()) == 1) {
            ssl = std::move(session);
        }
    }
    ~Session() {
        ssl.reset();
        if (fd >= 0) {
            close(fd);
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{nullptr, &SSL_CTX_free};
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl{nullptr, &SSL_free};
    int fd = -1;
};

}  // namespace

struct HeldTlsClient::Held : Session {
    using Session::Session;
};

HeldTlsClient::HeldTlsClient(std::uint16_t port, const std::string& bytes)
    : held(std::make_unique<Held>(port, TlsOffer{})) {
    sent = held->ssl && (bytes.empty() || SSL_write(held->ssl.get(), bytes.data(),
                                                    static_cast<int>(bytes.size())) > 0);
}

HeldTlsClient::~HeldTlsClient() = default;

bool Handshakes(std::uint16_t port, const TlsOffer& offer) {
    return Session(port, offer).ssl != nullptr;
}

std::string Exchange(std::uint16_t port, const std::string& bytes) {
    return ExchangeUntilClosed(port, bytes, 10).value_or("");
}

std::optional<std::string> ExchangeUntilClosed(std::uint16_t port, const std::string& bytes,
                                               double seconds) {
    Session session(port, {});
    if (!session.ssl || (!bytes.empty() && SSL_write(session.ssl.get(), bytes.data(),
                                                     static_cast<int>(bytes.size())) <= 0)) {
        return std::string();
    }
    const auto whole = static_cast<time_t>(seconds);
    const timeval limit{whole,
                        static_cast<suseconds_t>((seconds - static_cast<double>(whole)) * 1e6)};
    setsockopt(session.fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string received;
    char chunk[4096];
    int read = 0;
    while ((read = SSL_read(session.ssl.get(), chunk, sizeof chunk)) > 0) {
        received.append(chunk, static_cast<std::size_t>(read));
    }
    // A read that timed out shows as a retry, or as the socket's own error.
    const int failure = SSL_get_error(session.ssl.get(), read);
    if (failure == SSL_ERROR_WANT_READ ||
        (failure == SSL_ERROR_SYSCALL && (errno == EAGAIN || errno == EWOULDBLOCK))) {
        return std::nullopt;
    }
    return received;
}

}  // namespace localserver::testing
