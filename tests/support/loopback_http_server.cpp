/*
 * Runs the loopback server on a thread of its own: the constructor sets up the state and starts
 * the listener, and accepted sockets become plain or TLS connections. Work that touches
 * connections is posted to that thread, while the counts and recorded requests are read from the
 * test's thread under the mutex. A second class only reserves a port on which nothing listens.
 */
#include "tests/support/loopback_http_server.h"

#include <boost/asio/post.hpp>

#include <cctype>

#include "tests/support/loopback_http_connection.h"
#include "tools/listener/server_tls.h"

namespace engine::loopback {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Compares as unsigned char because tolower is undefined for negative values other than EOF.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::shared_ptr<listener::Session> LoopbackHttpServer::State::Open(tcp::socket socket) {
    return tls ? http_detail::OpenTls(*this, std::move(socket))
               : http_detail::OpenPlain(*this, std::move(socket));
}

const std::string* RecordedRequest::Find(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (SameText(key, name)) {
            // Points into this record, so it is valid only while the record lives and its headers
            // stay unchanged.
            return &value;
        }
    }
    return nullptr;
}

LoopbackHttpServer::LoopbackHttpServer(const TestCertificate* certificate, HttpHandler handler)
    : state(std::make_shared<State>()) {
    state->handler = std::move(handler);
    if (certificate != nullptr) {
        state->tls.emplace(listener::ServerTls(certificate->certificatePem, certificate->keyPem));
    }
    // The handler and TLS context are set before this, as the first accepted socket needs them.
    // The callback takes a raw pointer: a shared one would make the state own itself.
    state->listener.emplace(
        state->io, listener::ListenerOptions{},
        [s = state.get()](tcp::socket socket) { return s->Open(std::move(socket)); });
    state->listener->Start();
    // Last, because run returns as soon as the io_context has no work.
    state->thread = std::thread([s = state.get()] { s->io.run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Stopping happens on the io thread, where the connections run. The join then waits until no
    // work is left, so the state outlives every handler.
    asio::post(state->io, [s = state.get()] {
        s->listener->Stop();
        std::lock_guard lock(s->mutex);
        s->held.clear();
    });
    state->thread.join();
}

std::uint16_t LoopbackHttpServer::Port() const {
    return state->listener->Port();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return UrlFor("127.0.0.1", path);
}

std::string LoopbackHttpServer::UrlFor(const std::string& host, const std::string& path) const {
    return std::string(state->tls ? "https://" : "http://") + host + ":" + std::to_string(Port()) +
           path;
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(state->mutex);
    return state->requests;
}

std::size_t LoopbackHttpServer::HeldCount() const {
    std::lock_guard lock(state->mutex);
    return state->held.size();
}

std::size_t LoopbackHttpServer::MostHeld() const {
    std::lock_guard lock(state->mutex);
    return state->mostHeld;
}

// Returns before the answers are sent, so HeldCount may still show the old number just afterwards.
void LoopbackHttpServer::ReleaseHeld(const CannedAnswer& answer) {
    asio::post(state->io, [s = state.get(), answer] {
        std::vector<std::shared_ptr<http_detail::Connection>> held;
        {
            std::lock_guard lock(s->mutex);
            // Taken out under the lock and answered outside it. A request held after this swap
            // waits for the next release.
            held.swap(s->held);
        }
        for (const auto& connection : held) {
            connection->Answer(answer);
        }
    });
}

struct RefusingLoopbackPort::Held {
    // Before the socket, which is built from it and must be destroyed first.
    asio::io_context io;
    tcp::socket socket{io};
};

RefusingLoopbackPort::RefusingLoopbackPort() : held(std::make_unique<Held>()) {
    held->socket.open(tcp::v4());
    // Port 0 lets the system choose a free port, which Port reads back.
    held->socket.bind(tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
}

RefusingLoopbackPort::~RefusingLoopbackPort() = default;

std::uint16_t RefusingLoopbackPort::Port() const {
    return held->socket.local_endpoint().port();
}

}  // namespace engine::loopback
