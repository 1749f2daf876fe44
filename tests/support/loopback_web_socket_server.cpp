#include "tests/support/loopback_web_socket_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "tools/listener/listener.h"
#include "tools/listener/server_tls.h"

namespace engine::loopback {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

enum class ActionKind { Send, Ping, Close, Raw, RawTcp, Drop };

struct Action {
    ActionKind kind;
    std::vector<std::uint8_t> bytes;
    std::uint16_t code = 0;
};

class Connection : public listener::Session {
public:
    virtual void Start() = 0;
    virtual void Do(Action action) = 0;
};

}  // namespace

struct LoopbackWebSocketServer::State {
    asio::io_context io;
    std::optional<ssl::context> tls;
    std::optional<listener::Listener> listener;
    WebSocketServerMode mode = WebSocketServerMode::Echo;
    std::thread thread;

    std::atomic<int> accepted{0};
    std::atomic<int> pings{0};
    mutable std::mutex mutex;
    std::vector<std::vector<std::uint8_t>> received;

    // Event loop thread only. Connections live until the server stops, so
    // that the modes that wait for nothing keep their sockets open.
    std::vector<std::shared_ptr<Connection>> connections;

    std::shared_ptr<listener::Session> Open(tcp::socket socket);
    void Act(Action action) {
        asio::post(io, [this, action = std::move(action)]() mutable {
            if (!connections.empty()) {
                connections.back()->Do(std::move(action));
            }
        });
    }
};

namespace {

constexpr char kWrongAccept[] =
    "HTTP/1.1 101 Switching Protocols\r\n"
    "Upgrade: websocket\r\n"
    "Connection: Upgrade\r\n"
    "Sec-WebSocket-Accept: AAAAAAAAAAAAAAAAAAAAAAAAAAA=\r\n\r\n";

template <class Stream>
class WebSocketConnection final : public Connection,
                                  public std::enable_shared_from_this<WebSocketConnection<Stream>> {
    static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

public:
    template <class... Args>
    WebSocketConnection(LoopbackWebSocketServer::State& server, Args&&... args)
        : server(server), socket(std::forward<Args>(args)...) {}

    void Start() override {
        if (server.mode == WebSocketServerMode::MuteTcp) {
            return;
        }
        if constexpr (kTls) {
            socket.next_layer().async_handshake(
                ssl::stream_base::server, [self = this->shared_from_this()](const ErrorCode& e) {
                    if (!e) {
                        self->AfterTls();
                    }
                });
        } else {
            AfterTls();
        }
    }

    void Do(Action action) override {
        actions.push_back(std::move(action));
        Pump();
    }

    void Stop() override { beast::get_lowest_layer(socket).close(); }

private:
    void AfterTls() {
        auto self = this->shared_from_this();
        switch (server.mode) {
            case WebSocketServerMode::Echo:
            case WebSocketServerMode::Silent:
                socket.control_callback([this](websocket::frame_type kind, beast::string_view) {
                    if (kind == websocket::frame_type::ping) {
                        ++server.pings;
                    }
                });
                socket.async_accept([self](const ErrorCode& e) {
                    if (e) {
                        return;
                    }
                    ++self->server.accepted;
                    self->socket.binary(true);
                    self->open = true;
                    self->Pump();
                    if (self->server.mode == WebSocketServerMode::Echo) {
                        self->Read();
                    }
                });
                break;
            case WebSocketServerMode::RefuseUpgrade:
            case WebSocketServerMode::WrongAcceptKey:
                http::async_read(socket.next_layer(), buffer, upgrade,
                                 [self](const ErrorCode& e, std::size_t) {
                                     if (!e) {
                                         self->AnswerUpgrade();
                                     }
                                 });
                break;
            case WebSocketServerMode::MuteTcp:
                break;
        }
    }

    void AnswerUpgrade() {
        std::string answer = kWrongAccept;
        if (server.mode == WebSocketServerMode::RefuseUpgrade) {
            answer = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        auto bytes = std::make_shared<std::string>(std::move(answer));
        asio::async_write(
            socket.next_layer(), asio::buffer(*bytes),
            [self = this->shared_from_this(), bytes](const ErrorCode&, std::size_t) {});
    }

    void Read() {
        socket.async_read(readBuffer,
                          [self = this->shared_from_this()](const ErrorCode& e, std::size_t) {
                              if (e) {
                                  return;
                              }
                              const auto data = self->readBuffer.cdata();
                              const auto* begin = static_cast<const std::uint8_t*>(data.data());
                              std::vector<std::uint8_t> message(begin, begin + data.size());
                              self->readBuffer.consume(self->readBuffer.size());
                              {
                                  std::lock_guard lock(self->server.mutex);
                                  self->server.received.push_back(message);
                              }
                              self->Do({ActionKind::Send, std::move(message)});
                              self->Read();
                          });
    }

    // Actions wait for this side's handshake to finish: the client may report
    // the connection open a moment before.
    void Pump() {
        if (!open || busy || actions.empty()) {
            return;
        }
        busy = true;
        Action& next = actions.front();
        auto self = this->shared_from_this();
        const auto done = [self](const ErrorCode&, std::size_t = 0) {
            self->busy = false;
            self->actions.pop_front();
            self->Pump();
        };
        switch (next.kind) {
            case ActionKind::Send:
                socket.async_write(asio::buffer(next.bytes), done);
                break;
            case ActionKind::Ping:
                socket.async_ping({}, [done](const ErrorCode& e) { done(e); });
                break;
            case ActionKind::Close:
                socket.async_close(websocket::close_reason(next.code),
                                   [done](const ErrorCode& e) { done(e); });
                break;
            case ActionKind::Raw:
                asio::async_write(socket.next_layer(), asio::buffer(next.bytes), done);
                break;
            case ActionKind::RawTcp:
                asio::async_write(beast::get_lowest_layer(socket).socket(),
                                  asio::buffer(next.bytes), done);
                break;
            case ActionKind::Drop: {
                ErrorCode ignored;
                beast::get_lowest_layer(socket).socket().set_option(
                    asio::socket_base::linger(true, 0), ignored);
                Stop();
                done(ignored);
                break;
            }
        }
    }

    LoopbackWebSocketServer::State& server;
    websocket::stream<Stream> socket;
    beast::flat_buffer buffer;
    beast::flat_buffer readBuffer;
    http::request<http::empty_body> upgrade;
    std::deque<Action> actions;
    bool open = false;
    bool busy = false;
};

}  // namespace

std::shared_ptr<listener::Session> LoopbackWebSocketServer::State::Open(tcp::socket socket) {
    std::shared_ptr<Connection> connection;
    if (tls) {
        connection = std::make_shared<WebSocketConnection<beast::ssl_stream<beast::tcp_stream>>>(
            *this, beast::tcp_stream(std::move(socket)), *tls);
    } else {
        connection = std::make_shared<WebSocketConnection<beast::tcp_stream>>(
            *this, beast::tcp_stream(std::move(socket)));
    }
    connections.push_back(connection);
    connection->Start();
    return connection;
}

LoopbackWebSocketServer::LoopbackWebSocketServer(const TestCertificate* certificate,
                                                 WebSocketServerMode mode)
    : state(std::make_shared<State>()) {
    state->mode = mode;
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
