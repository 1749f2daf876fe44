/*
 * Runs the server on one background thread that owns the listener and the connections. Each
 * accepted socket passes through Open, which picks TLS or plain TCP by whether a context was set.
 * The public actions are posted to that thread and return at once, while the counters are atomic
 * and the received messages sit behind a mutex, so a test can poll them from its own thread.
 */
#include "tests/support/loopback_web_socket_server.h"

#include "tests/support/loopback_web_socket_connection.h"
#include "tools/listener/server_tls.h"

namespace engine::loopback {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using web_socket_detail::ActionKind;

}  // namespace

std::shared_ptr<listener::Session> LoopbackWebSocketServer::State::Open(tcp::socket socket) {
    std::shared_ptr<Connection> connection =
        tls ? web_socket_detail::OpenTls(*this, std::move(socket))
            : web_socket_detail::OpenPlain(*this, std::move(socket));
    // Appended before Start, so the newest socket becomes the target of later actions even while
    // its handshake is still running. Entries stay after a failed handshake too.
    connections.push_back(connection);
    connection->Start();
    return connection;
}

LoopbackWebSocketServer::LoopbackWebSocketServer(const TestCertificate* certificate,
                                                 WebSocketServerMode mode)
    : state(std::make_shared<State>()) {
    state->mode = mode;
    // Must come before the listener starts, because Open checks `tls` for each socket it gets.
    if (certificate != nullptr) {
        state->tls.emplace(listener::ServerTls(certificate->certificatePem, certificate->keyPem));
    }
    state->listener.emplace(
        state->io, listener::ListenerOptions{},
        [s = state.get()](tcp::socket socket) { return s->Open(std::move(socket)); });
    state->listener->Start();
    state->thread = std::thread([s = state.get()] { s->io.run(); });
}

LoopbackWebSocketServer::~LoopbackWebSocketServer() {
    // Posted because the connections belong to the event loop's thread. The join then keeps the
    // state alive until that thread has ended, as its handlers hold plain pointers to it.
    asio::post(state->io, [s = state.get()] {
        s->listener->Stop();
        s->connections.clear();
    });
    state->thread.join();
}

std::uint16_t LoopbackWebSocketServer::Port() const {
    return state->listener->Port();
}

std::string LoopbackWebSocketServer::Url(const std::string& pathAndQuery) const {
    return std::string(state->tls ? "wss://" : "ws://") + "127.0.0.1:" + std::to_string(Port()) +
           pathAndQuery;
}

int LoopbackWebSocketServer::Accepted() const {
    return state->accepted;
}
int LoopbackWebSocketServer::PingsReceived() const {
    return state->pings;
}

std::vector<std::vector<std::uint8_t>> LoopbackWebSocketServer::Received() const {
    std::lock_guard lock(state->mutex);
    return state->received;
}

void LoopbackWebSocketServer::Send(std::vector<std::uint8_t> message) {
    // Does nothing if no connection exists when the posted action runs, as with the actions below.
    state->Act({ActionKind::Send, std::move(message)});
}
void LoopbackWebSocketServer::Ping() {
    state->Act({ActionKind::Ping, {}});
}
void LoopbackWebSocketServer::Close(std::uint16_t code) {
    state->Act({ActionKind::Close, {}, code});
}
void LoopbackWebSocketServer::WriteRaw(std::vector<std::uint8_t> bytes) {
    state->Act({ActionKind::Raw, std::move(bytes)});
}
void LoopbackWebSocketServer::WriteRawTcp(std::vector<std::uint8_t> bytes) {
    state->Act({ActionKind::RawTcp, std::move(bytes)});
}
void LoopbackWebSocketServer::Drop() {
    state->Act({ActionKind::Drop, {}});
}

}  // namespace engine::loopback
